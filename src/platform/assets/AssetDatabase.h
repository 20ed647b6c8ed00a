#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/FieldVisitor.h"

namespace platform {

class ObjectTemplate;
class SceneDefinition;

// Where assets come from, and the cache of what has been compiled from them. Paths are relative
// to the asset root, with forward slashes ("templates/Player.json", "config/GameData.json").
class AssetDatabase {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // Throws AssetError for paths that would leave the asset root.
    static std::filesystem::path Resolve(const std::string& assetPath);
    // The file's text; throws AssetError when it cannot be read.
    static std::string ReadText(const std::string& assetPath);

    // Parsed once, then served from the cache. Throw AssetError naming file, JSON path and problem.
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(const std::string& assetPath);
    static std::shared_ptr<const SceneDefinition> LoadScene(const std::string& sceneName);
    template <class T> static std::shared_ptr<const T> LoadConfig(const std::string& assetPath);
    // Reads a configuration asset onto `record` without caching it.
    static void ReadRecord(const std::string& assetPath, RecordAccess& record);
    static void ClearCache();

private:
    static std::shared_ptr<const void> CachedConfig(const std::string& key);
    static void CacheConfig(const std::string& key, std::shared_ptr<const void> record);
};

template <class T> std::shared_ptr<const T> AssetDatabase::LoadConfig(const std::string& assetPath) {
    const std::string key = assetPath + "#" + typeid(T).name();
    if (auto cached = CachedConfig(key)) return std::static_pointer_cast<const T>(cached);
    auto record = std::make_shared<T>();
    detail::RecordAccessImpl<T> access(*record);
    ReadRecord(assetPath, access);
    CacheConfig(key, record);
    return record;
}

}  // namespace platform
