#pragma once
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

class Canvas;
class CanvasGroup;
class IUiDrawable;
class RectMask;

// What a UI object carries that the canvas pass needs, sorted out once and again only when the
// object's component list changes (type tests are the costly part of walking a big tree).
struct UiNode {
    std::size_t count = static_cast<std::size_t>(-1);
    const Component* last = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<std::pair<Component*, IUiDrawable*>> drawables;

    bool Stale(const GameObject& go) const {
        return go.components().size() != count || (count && go.components().back().get() != last);
    }
    void Rebuild(const GameObject& go);
};

// The component of exactly type T (a final class) on `go`: a type-id match, cheaper than a cast.
template <class T> T* FindExact(const GameObject* go) {
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace platform
