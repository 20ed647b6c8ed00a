/*
 * Runs the frame loop and the life cycle of the object trees it owns. Components enter the update
 * list through Register and the start queue through QueueStart; Step starts them, then calls their
 * hooks in passes over that list, with systems and routines in between. Destruction is queued by
 * Destroy and carried out near the end of Step, or done at once by DestroyImmediate; both end in
 * TearDown or DestroyComponentNow. Removed components leave null slots, which Compact closes only
 * after the passes, so indexes hold during a frame.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
World* gCurrent = nullptr;
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
}  // namespace

// Worlds nest: each remembers the one it replaced, so they must be destroyed in reverse order. The
// shared Time is reset too, even when an outer world exists.
World::World() : previous_(gCurrent) {
    gCurrent = this;
    Time::Reset();
}

// The world stays current until the last line, so OnDestroy code can still call the free
// functions. Objects go before the routines and systems, which their teardown may still use.
World::~World() {
    while (!roots_.empty()) DestroyImmediate(roots_.back().get());
    routines_.StopAll();
    systems_.clear();
    gCurrent = previous_;
}

World* World::Current() {
    return gCurrent;
}

namespace {
double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void World::Step(double realDelta) {
    const double start = timing_ ? Now() : 0;
    Time::Advance(realDelta);
    for (auto& s : systems_) s->EarlyUpdate();
    RunStarts();
    RunFixedSteps();
    ForEachLive([](Component* c) { c->Update(); });
    routines_.ResumeFrame();
    for (auto& s : systems_) s->AfterUpdate();
    ForEachLive([](Component* c) { c->LateUpdate(); });
    for (auto& s : systems_) s->AfterLateUpdate();
    const double renderStart = timing_ ? Now() : 0;
    for (auto& s : systems_) s->Render();
    const double renderEnd = timing_ ? Now() : 0;
    routines_.ResumeEndOfFrame();
    ProcessDestroyQueue();
    if (needsCompact_) Compact();
    // Simulation time is what lies on both sides of rendering: start 0, render from 4 to 10, end
    // 11 gives 5 ms simulation and 6 ms render.
    if (timing_) lastTiming_ = {(renderStart - start) + (Now() - renderEnd), renderEnd - renderStart};
}

template <class F> void World::ForEachLive(F&& f) {
    // Components added during the pass wait for the next frame (they have not started yet).
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c && c->started_ && c->enabled_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) f(c);
    }
}

void World::RunStarts() {
    // Moved out first, so a component queued from inside Start lands in the emptied queue and
    // starts next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (const Ref<Component>& ref : queue) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;  // destroyed before its first frame
        // Cleared even when the component turns out inactive, so QueueStart can take it again
        // later.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunFixedSteps() {
    const float frameDelta = Time::deltaTime;
    const float step = Time::fixedDeltaTime;
    if (step <= 0) return;
    // Leftover time carries over: with a 0.02 step, a 0.05 frame runs two steps and keeps 0.01.
    fixedAccumulator_ += frameDelta;
    // With a maximum delta of 0.1 and a step of 0.03, ceil(3.33) + 1 allows 5 steps in a frame.
    const int maxSteps = static_cast<int>(std::ceil(Time::maximumDeltaTime / step)) + 1;
    int steps = 0;
    // The small tolerance lets a sum that rounding left just short of a step still run it.
    while (fixedAccumulator_ + 1e-7 >= step) {
        if (++steps > maxSteps) {
            fixedAccumulator_ = 0;  // too far behind: drop the backlog rather than spiral
            break;
        }
        fixedAccumulator_ -= step;
        // FixedUpdate sees the step as deltaTime; the frame's own value is put back after the loop
        // for Update.
        Time::deltaTime = step;
        Time::fixedTime += step;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(step);
    }
    Time::deltaTime = frameDelta;
}

void World::Register(Component* c) {
    if (c == c->gameObject_->transform_) return;  // transforms have no per-frame hooks
    c->updateIndex_ = updateList_.size();
    updateList_.push_back(c);
}

void World::Unregister(Component* c) {
    if (c->updateIndex_ != kNoIndex) {
        // Nulled rather than erased: ForEachLive may be walking the list by index, and erasing
        // would shift components it has yet to visit.
        updateList_[c->updateIndex_] = nullptr;
        c->updateIndex_ = kNoIndex;
        needsCompact_ = true;
    }
}

void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void World::Compact() {
    std::size_t out = 0;
    // out never passes the slot being read, so packing works in place and keeps the order: [A,
    // null, B] becomes [A, B] with B at index 1.
    for (Component* c : updateList_) {
        if (!c) continue;
        c->updateIndex_ = out;
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    needsCompact_ = false;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> tree, Transform* parent, bool wake) {
    GameObject* go = tree.get();
    int scene = activeSceneId_;
    if (parent && parent->gameObject_->world_ == this) {
        GameObject* p = parent->gameObject_;
        scene = p->sceneId_;
        p->AttachChild(std::move(tree), p->children_.size());
    } else {
        roots_.push_back(std::move(tree));
    }
    go->AttachToWorld(this, scene);
    go->transform_->dirty_ = false;
    go->transform_->MarkDirty();
    if (wake) go->RefreshActivation();
    return go;
}

void World::Wake(GameObject* go) {
    go->RefreshActivation();
}

void World::Destroy(Object* target, float delay) {
    if (!target) return;
    destroyQueue_.push_back({Ref<Object>(target), delay > 0 ? Time::timeExact + delay : 0.0});
}

void World::ProcessDestroyQueue() {
    std::vector<PendingDestroy> later;
    // Index loop: OnDestroy may queue more destruction, which still happens this frame.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // A copy, because OnDestroy may push to the queue and reallocate it.
        PendingDestroy entry = destroyQueue_[i];
        if (!entry.target) continue;
        if (entry.due > Time::timeExact)
            later.push_back(entry);
        else
            DestroyImmediate(entry.target.get());
    }
    destroyQueue_ = std::move(later);
}

void World::DestroyImmediate(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        // TearDown sets this flag before any callback, so a nested call on the same object from
        // OnDisable or OnDestroy stops here.
        if (go->destroyed_) return;
        TearDown(go);
        auto owned = TakeFromOwner(go);  // freed here, with its subtree
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(c);
    }
}

void World::TearDown(GameObject* go) {
    go->ForEachInTree([](GameObject& g) { g.destroyed_ = true; });
    go->RefreshActivation();  // OnDisable down the subtree
    // A separate walk, so the subtree's OnDisable calls come before its first OnDestroy.
    go->ForEachInTree([this](GameObject& g) {
        for (auto& c : g.components_) {
            c->destroying_ = true;
            c->StopAllRoutines();
            if (c->awoken_) c->OnDestroy();
            Unregister(c.get());
        }
    });
}

std::unique_ptr<GameObject> World::TakeFromOwner(GameObject* go) {
    if (go->parent_) return go->parent_->DetachChild(go);
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == go; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    GameObject* go = c->gameObject_;
    if (c == go->transform_) {
        Log::Error("World : a Transform cannot be destroyed; destroy its game object instead ('" + go->name +
                   "')");
        return;
    }
    if (c->enableSent_) {
        c->enableSent_ = false;
        c->StopAllRoutines();
        c->OnDisable();
    }
    c->destroying_ = true;
    // Repeated to stop routines that OnDisable itself started.
    c->StopAllRoutines();
    if (c->awoken_) c->OnDestroy();
    Unregister(c);
    std::erase_if(go->components_, [c](auto& owned) { return owned.get() == c; });
}

GameObject* World::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Roots may share a name, so a failed lookup moves on to the next match: "A/B/C" looks for
    // "B/C" under each root named A until one has it.
    for (const auto& root : roots_) {
        if (root->name != first) continue;
        if (Transform* t = root->transform_->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllByName(std::string_view name, bool activeOnly) const {
    std::vector<GameObject*> found;
    for (const auto& root : roots_)
        root->ForEachInTree([&](GameObject& go) {
            if (go.name == name && (!activeOnly || go.activeInHierarchy())) found.push_back(&go);
        });
    return found;
}

int World::CreateScene() {
    return nextSceneId_++;
}

void World::MakePersistent(GameObject* go) {
    // The whole tree moves, not just go, because DestroyScene picks its victims by the root's
    // scene id.
    go->transform_->root()->gameObject()->SetScene(0);
}

void World::DestroyScene(int sceneId) {
    // Collected first because TakeFromOwner erases from roots_.
    std::vector<GameObject*> doomed;
    for (auto& root : roots_)
        if (root->sceneId_ == sceneId) doomed.push_back(root.get());
    // Every object of the scene is disabled before any is destroyed.
    for (GameObject* go : doomed) {
        go->ForEachInTree([](GameObject& g) { g.destroyed_ = true; });
        go->RefreshActivation();
    }
    for (GameObject* go : doomed) {
        TearDown(go);
        auto owned = TakeFromOwner(go);
    }
}

// Goes through ForEachLive, so components that are inactive or not yet started are not told.
void World::SendApplicationPause(bool paused) {
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLive([focused](Component* c) { c->OnApplicationFocus(focused); });
}

namespace {
World& RequireWorld() {
    // Without a current world the free functions below throw instead of quietly doing nothing.
    if (!gCurrent) throw std::logic_error("World : no world is running");
    return *gCurrent;
}
}  // namespace

GameObject* CreateGameObject(std::string name, Transform* parent) {
    return RequireWorld().CreateGameObject(std::move(name), parent);
}
void Destroy(Object* target, float delay) {
    RequireWorld().Destroy(target, delay);
}
void DestroyImmediate(Object* target) {
    RequireWorld().DestroyImmediate(target);
}
void DontDestroyOnLoad(GameObject* go) {
    RequireWorld().MakePersistent(go);
}

}  // namespace platform
