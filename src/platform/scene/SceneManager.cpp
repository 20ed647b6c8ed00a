#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/SceneDefinition.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsWriter.h"

namespace platform {

namespace {
SceneManager* gInstance = nullptr;
constexpr float kReadShare = 0.1f;   // progress once the scene file is compiled
constexpr float kBuildShare = 0.8f;  // progress spread over copying the roots
}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {
    gInstance = this;
}

SceneManager::~SceneManager() {
    if (gInstance == this) gInstance = nullptr;
}

SceneManager* SceneManager::Instance() {
    return gInstance;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 std::function<void()> onCompleted) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = name;
    op->completed_ = std::move(onCompleted);
    op->definition_ = AssetDatabase::LoadScene(name);  // fail now, at the caller, on a bad scene
    queue_.push_back(op);
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    auto op = LoadSceneAsync(name);
    while (!op->isDone()) EarlyUpdate();
}

void SceneManager::EarlyUpdate() {
    if (queue_.empty()) return;
    auto op = queue_.front();
    if (Advance(*op)) {
        queue_.pop_front();
        Finish(*op);
    }
}

bool SceneManager::Advance(SceneLoadOperation& op) {
    const auto& roots = op.definition_->roots();
    if (op.progress_ < kReadShare) {
        op.progress_ = kReadShare;
        return false;
    }
    const std::size_t end = std::min(roots.size(), op.built_.size() + rootsPerFrame_);
    while (op.built_.size() < end)
        op.built_.push_back(ObjectCloner::CloneInto(*roots[op.built_.size()], op.remap_));
    const float built =
        roots.empty() ? 1.0f : static_cast<float>(op.built_.size()) / static_cast<float>(roots.size());
    op.progress_ = std::max(op.progress_, kReadShare + kBuildShare * built);
    return op.built_.size() == roots.size();
}

void SceneManager::Finish(SceneLoadOperation& op) {
    for (auto& root : op.built_) ObjectCloner::RemapReferences(*root, op.remap_);
    op.remap_.clear();
    world_.DestroyScene(world_.activeSceneId());
    world_.SetActiveScene(world_.CreateScene());
    activeName_ = op.sceneName_;
    // Every object enters the world before any wakes, so Awake can find the rest of the scene.
    std::vector<GameObject*> entered;
    for (auto& root : op.built_) entered.push_back(world_.Adopt(std::move(root), nullptr, false));
    op.built_.clear();
    for (GameObject* go : entered) world_.Wake(go);
    op.progress_ = 1.0f;
    op.done_ = true;
    Log::Info("SceneManager : loaded '", op.sceneName_, "'");
    if (op.completed_) op.completed_();
    AnalyticsWriter::FlushShared();  // a scene change is a natural point to put reports on disk
}

}  // namespace platform
