#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class ObjectTemplate;
class SceneDefinition;

// Where assets come from, and the cache of what has been compiled from them. Paths are relative
// to the asset root, with forward slashes ("templates/Player.json", "config/GameData.json").
class AssetDatabase {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Resolve(const std::string& assetPath);
    // The file's text; throws AssetError when it cannot be read.
    static std::string ReadText(const std::string& assetPath);

    // Parsed once, then served from the cache.
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(const std::string& assetPath);
    static std::shared_ptr<const SceneDefinition> LoadScene(const std::string& sceneName);
    static void ClearCache();
};

}  // namespace platform
