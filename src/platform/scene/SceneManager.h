#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/WorldSystem.h"

namespace platform {

class World;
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
    int stage_ = 0;
    std::size_t nextRoot_ = 0;
    int sceneId_ = 0;
    void* staging_ = nullptr;
};

// Loads the JSON scenes of assets/scenes/ by name, replacing the current scene; objects made
// persistent (DontDestroyOnLoad) survive. A load is spread over several frames: the scene file is
// read, its objects are built a few roots per frame under an inactive holder, and on the last
// step the old scene is disabled and destroyed and the new objects wake (Awake, OnEnable) before
// the completion callback runs.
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
    bool isLoading() const { return current_ != nullptr; }

    void EarlyUpdate() override;

private:
    void Advance(SceneLoadOperation& op);
    void Finish(SceneLoadOperation& op);

    World& world_;
    std::string activeName_;
    std::shared_ptr<SceneLoadOperation> current_;
    int rootsPerFrame_ = 8;
};

}  // namespace platform
