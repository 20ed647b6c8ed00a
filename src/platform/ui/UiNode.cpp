/*
 * Sorts an object's components by dynamic type into the node's fields, clearing the old entries
 * first so that a rebuild keeps no pointers to removed components.
 */
#include "platform/ui/UiNode.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IUiDrawable.h"
#include "platform/ui/RectMask.h"

namespace platform {

void UiNode::Rebuild(const GameObject& go) {
    count = go.components().size();
    last = count ? go.components().back().get() : nullptr;
    canvas = nullptr;
    mask = nullptr;
    groups.clear();
    drawables.clear();
    for (const auto& c : go.components()) {
        Component* comp = c.get();
        // The first matching branch takes the component, so a Canvas is never also listed as a
        // drawable. With several masks, the last one wins.
        if (auto* cv = dynamic_cast<Canvas*>(comp))
            canvas = cv;
        else if (auto* g = dynamic_cast<CanvasGroup*>(comp))
            groups.push_back(g);
        else if (auto* m = dynamic_cast<RectMask*>(comp))
            mask = m;
        else if (auto* d = dynamic_cast<IUiDrawable*>(comp))
            drawables.emplace_back(comp, d);
    }
}

}  // namespace platform
