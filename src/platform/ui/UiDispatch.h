#pragma once
// Finding and calling event handlers on objects (internal to the UI module).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class UiDispatch {
public:
    template <class H> static bool Has(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (c->enabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // The hit object or the nearest parent with a handler of type H.
    template <class H> static GameObject* Find(GameObject* go) {
        for (; go; go = go->parent())
            if (Has<H>(go)) return go;
        return nullptr;
    }
    template <class H, class F> static void Send(GameObject* go, F&& call) {
        if (!Has<H>(go)) return;
        std::vector<H*> handlers;
        for (const auto& c : go->components())
            if (c->enabled())
                if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
        for (H* h : handlers) call(*h);
    }
};

}  // namespace platform
