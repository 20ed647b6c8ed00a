/*
 * Builds game objects and keeps activation consistent down the tree. Whether an object is active
 * follows from its own switch, its world and its parent, so RefreshActivation compares that result
 * with the current state and calls Activate or Deactivate, which send the component hooks and then
 * refresh the children. The flags awoken_ and enableSent_ on each component keep the hooks paired:
 * one Awake, and an OnDisable only after an OnEnable.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    // The Transform is wired by hand as the first component, so transform_ points into components_
    // for the object's whole life.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    children_.clear();  // children go first, while their parent is still whole
    components_.clear();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject : layer " + std::to_string(layer) + " of '" + name + "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActivation();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // Without a world the component is only stored; AttachToWorld registers it later and Activate
    // then wakes it.
    if (!world_) return c;
    world_->Register(c);
    if (activeInHierarchy_) {
        // Set before the call, so an Awake that switches the object off and on again does not get
        // a second Awake from Activate.
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->enableSent_ && activeInHierarchy_ && !c->destroying_) {
            c->enableSent_ = true;
            c->OnEnable();
            world_->QueueStart(c);
        }
    }
    return c;
}

void GameObject::RefreshActivation() {
    // A child with activeSelf_ true still stays inactive under an inactive parent.
    const bool should = world_ && activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (should == activeInHierarchy_) return;
    if (should)
        Activate();
    else
        Deactivate();
}

void GameObject::Activate() {
    activeInHierarchy_ = true;
    // Hooks may add components or switch this object off again: re-check after each call.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        // The raw pointer survives growth of components_, because reallocation moves the
        // unique_ptr and not the component it owns.
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enableSent_ && activeInHierarchy_) {
            c->enableSent_ = true;
            c->OnEnable();
            world_->QueueStart(c);
        }
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        children_[i]->RefreshActivation();
}

void GameObject::Deactivate() {
    // Cleared before any hook runs: the children read this flag in RefreshActivation, and an
    // Activate loop still running further up the stack stops on it.
    activeInHierarchy_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->enableSent_) continue;
        c->enableSent_ = false;
        c->StopAllRoutines();
        c->OnDisable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

// Activity is not touched here; RefreshActivation has to follow before the newly attached subtree
// can become active.
void GameObject::AttachToWorld(World* world, int sceneId) {
    world_ = world;
    sceneId_ = sceneId;
    for (auto& c : components_) world->Register(c.get());
    for (auto& child : children_) child->AttachToWorld(world, sceneId);
}

void GameObject::SetScene(int sceneId) {
    sceneId_ = sceneId;
    for (auto& child : children_) child->SetScene(sceneId);
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    // An index past the end means append: with 3 children, 10 becomes 3.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

// Hands ownership to the caller, or returns null when the object is not a direct child. Activity
// is left as it was, so the caller has to refresh it.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name + "/" + path;
    return path;
}

}  // namespace platform
