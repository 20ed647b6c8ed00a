#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <deque>
#include <vector>

#include "platform/core/ObjectCloner.h"
#include "platform/core/WorldSystem.h"

namespace platform {

class World;
class GameObject;
class SceneDefinition;

// Progress of one asynchronous scene load, as the game's loading screen sees it.
class SceneLoadOperation {
public:
    float progress() const { return progress_; }  // 0..1, never goes down
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    std::shared_ptr<const SceneDefinition> definition_;
    std::function<void()> completed_;
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::unique_ptr<GameObject>> built_;  // detached copies of the scene's roots
    ObjectCloner::RemapTable remap_;
};

// Loads the JSON scenes of assets/scenes/ by name, replacing the current scene; objects made
// persistent (DontDestroyOnLoad) survive. A load is spread over several frames: the scene file is
// read, its root objects are copied a few per frame (detached, not yet awake), and on the last
// step the old scene is disabled and destroyed and the new objects enter the world and wake
// (Awake, OnEnable) before the completion callback runs. Loads asked for during a load wait
// their turn.
class SceneManager final : public WorldSystem {
public:
    explicit SceneManager(World& world);
    ~SceneManager() override;

    static SceneManager* Instance();

    // Starts replacing the current scene; `onCompleted` runs once the new scene's objects exist
    // and have woken. Throws AssetError when the scene file is missing or malformed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       std::function<void()> onCompleted = {});
    // Loads at once (start-up and tests).
    void LoadScene(const std::string& name);

    const std::string& activeSceneName() const { return activeName_; }

    // A scene asked for on the command line: the start-up scene's managers go there instead of
    // their usual first scene (empty when none was asked for).
    void SetFirstSceneOverride(std::string name) { firstSceneOverride_ = std::move(name); }
    const std::string& firstSceneOverride() const { return firstSceneOverride_; }
    bool isLoading() const { return !queue_.empty(); }

    void EarlyUpdate() override;

private:
    // One frame's share of the work; true when the load is complete.
    bool Advance(SceneLoadOperation& op);
    void Finish(SceneLoadOperation& op);

    World& world_;
    std::string activeName_;
    std::string firstSceneOverride_;
    std::deque<std::shared_ptr<SceneLoadOperation>> queue_;  // front is loading, the rest wait
    std::size_t rootsPerFrame_ = 4;
};

}  // namespace platform
