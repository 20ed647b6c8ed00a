/*
 * Declares the scene node and defines its component lookups, which are templates and so must be
 * visible to callers. The lookups are built on GetComponent and GetComponents, which scan one
 * object, while the tree variants repeat that scan downwards or upwards. Pointers they return are
 * borrowed: the game object keeps ownership through components_. Component.h is included only
 * after the class, because the template bodies need the full Component type while the class itself
 * needs just its name.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Component;
class Transform;
class World;

// A node of the scene: a name, tag, layer, activity, one Transform and owned components.
// A game object owns its children; a root belongs to its world (or, for a template's
// prototype, to the template), so destroying an object takes its whole subtree with it.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    std::string name;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform* transform() const { return transform_; }
    World* world() const { return world_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Which loaded scene the object belongs to (0 = persistent across scene loads).
    int sceneId() const { return sceneId_; }

    // Constructs T in place from the arguments and passes it to the overload below, so both follow
    // the same registration and wake-up steps.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // The search starts at this object itself. With includeInactive false, an inactive object
    // yields null even if it holds a match.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Walks the subtree depth first, parent before children.
    template <class F> void ForEachInTree(F&& f, bool includeInactive = true);

    // Slash-separated path from the root ("HUD/Panel/StartButton").
    std::string Path() const;

private:
    // These classes reach the private tree and activation steps, which leave some of the work,
    // such as refreshing activity after an attach, to their caller.
    friend class Transform;
    friend class World;
    friend class ObjectCloner;
    friend class TemplateBuilder;

    void AttachChild(std::unique_ptr<GameObject> child, std::size_t index);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void RefreshActivation();
    void Activate();
    void Deactivate();
    void AttachToWorld(World* world, int sceneId);
    void SetScene(int sceneId);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own switch, kept even while a parent holds the object inactive.
    bool activeSelf_ = true;
    // Derived from activeSelf_, world_, destroyed_ and the parent's value; Activate and Deactivate
    // write it, and it starts false because a new object has no world.
    bool activeInHierarchy_ = false;
    // Once set, RefreshActivation can only settle on inactive.
    bool destroyed_ = false;
    int sceneId_ = 0;
    World* world_ = nullptr;
    // Non-owning back pointer, set by AttachChild and cleared by DetachChild; null for a root.
    GameObject* parent_ = nullptr;
    // Borrowed from components_, which owns it.
    Transform* transform_ = nullptr;
    // The order of this vector is the order in which hooks run and lookups find matches.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace platform

#include "platform/core/Component.h"

namespace platform {

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    // The static_cast is exact, since the object was created as a T one step earlier.
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::GetComponent() const {
    // The dynamic_cast also accepts classes derived from T, so T may be a base class or an
    // interface. Components already marked as destroying are passed over, though they are still in
    // the vector.
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class F> void GameObject::ForEachInTree(F&& f, bool includeInactive) {
    // One inactive object ends the walk for its whole subtree, without a look at the children.
    if (!includeInactive && !activeInHierarchy_) return;
    f(*this);
    // Indexing with a fresh size each time lets f append children during the walk; they are
    // visited too. f is passed on as an lvalue because it is called again for later nodes.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(f, includeInactive);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // ForEachInTree is not const, but this callback only reads, so the cast changes nothing in the
    // tree.
    const_cast<GameObject*>(this)->ForEachInTree(
        [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    // Starts at this object and ignores activity, so a match on an inactive parent is returned as
    // well.
    for (const GameObject* go = this; go; go = go->parent_)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace platform
