/*
 * Finds asset files under a root folder, parses them and keeps the compiled results for the whole
 * process. Templates and scenes follow the same path: cache lookup, read and parse, build the
 * objects, resolve the references between them, then store. Configs are stored through two small
 * helpers that the header's LoadConfig calls around ReadRecord. Storing comes last, so a load that
 * throws leaves no entry and the next request tries again.
 */
#include "platform/assets/AssetDatabase.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/assets/AssetError.h"
#include "platform/assets/JsonFieldReader.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/SceneDefinition.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/core/Transform.h"

namespace platform {

using nlohmann::json;

namespace {
struct Cache {
    std::filesystem::path root = ZINTRA_SOURCE_ASSETS;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> templates;
    std::map<std::string, std::shared_ptr<const SceneDefinition>> scenes;
    // Untyped, because records of any type share the map; the key carries the type's name.
    std::map<std::string, std::shared_ptr<const void>> configs;
    std::set<std::string> loading;  // templates being compiled, to catch reference cycles
};
// A local static is built on first use, so the cache also works when called during static
// initialization.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

json ParseJson(const std::string& assetPath) {
    const std::string text = AssetDatabase::ReadText(assetPath);
    try {
        return json::parse(text);
    } catch (const json::exception& e) {  // also a number too large to hold
        throw AssetError(assetPath, "", std::string("malformed JSON: ") + e.what());
    }
}
}  // namespace

// Empties the cache first, since entries are keyed by relative path and would otherwise still
// answer with content from the old root.
void AssetDatabase::SetRoot(std::filesystem::path root) {
    ClearCache();
    TheCache().root = std::move(root);
}

const std::filesystem::path& AssetDatabase::Root() {
    return TheCache().root;
}

std::filesystem::path AssetDatabase::Resolve(const std::string& assetPath) {
    const std::filesystem::path relative(assetPath);
    if (assetPath.empty() || relative.is_absolute())
        throw AssetError(assetPath, "", "expected a path relative to the asset folder");
    // Compares whole path parts: "a..b.json" passes, while "templates/../config/x.json" is refused
    // even though it would end inside the root.
    for (const auto& part : relative)
        if (part == "..") throw AssetError(assetPath, "", "asset paths may not leave the asset folder");
    return Root() / relative;
}

std::string AssetDatabase::ReadText(const std::string& assetPath) {
    const auto full = Resolve(assetPath);
    // Binary mode keeps the bytes as they are, without line-end translation.
    std::ifstream in(full, std::ios::binary);
    if (!in) throw AssetError(assetPath, "", "cannot read " + full.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const ObjectTemplate> AssetDatabase::LoadTemplate(const std::string& assetPath) {
    Cache& cache = TheCache();
    if (auto it = cache.templates.find(assetPath); it != cache.templates.end()) return it->second;
    // A path still in the set belongs to a call further up the stack: if building A asks for B and
    // B asks for A, the second request for A throws here.
    if (!cache.loading.insert(assetPath).second)
        throw AssetError(assetPath, "", "the template contains itself (a reference cycle)");
    // Takes the path out of the set on return and on a throw alike; otherwise a failed load would
    // be reported as a cycle on the next try. It is created after the check, so a refused nested
    // call doesn't remove the outer call's entry.
    struct Done {
        std::string path;
        ~Done() { TheCache().loading.erase(path); }
    } done{assetPath};

    const json node = ParseJson(assetPath);
    RefResolver resolver;
    auto root = TemplateBuilder(assetPath, resolver).Build(node, "");
    GameObject* top = root.get();
    // Waits until the whole tree is built, so a reference may point to an object that comes later
    // in the file. An empty path or "." means the root itself.
    resolver.Resolve([top](const std::string& path) -> GameObject* {
        if (path.empty() || path == ".") return top;
        Transform* t = top->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    });
    auto compiled = std::make_shared<const ObjectTemplate>(assetPath, std::move(root));
    cache.templates[assetPath] = compiled;
    return compiled;
}

std::shared_ptr<const SceneDefinition> AssetDatabase::LoadScene(const std::string& sceneName) {
    Cache& cache = TheCache();
    if (auto it = cache.scenes.find(sceneName); it != cache.scenes.end()) return it->second;
    // Leaves only a plain file name directly inside scenes/, with no separators and no leading
    // dot.
    if (sceneName.empty() || sceneName.find_first_of("/\\") != std::string::npos || sceneName.front() == '.')
        throw AssetError(sceneName, "", "not a scene name");
    const std::string file = "scenes/" + sceneName + ".json";
    const json doc = ParseJson(file);
    // contains must come before [], because [] on a const JSON object requires the key to exist.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw AssetError(file, "/objects", "expected an array of root objects");
    // One resolver serves all roots and runs after the last is built, so references can cross from
    // one root object to another.
    RefResolver resolver;
    TemplateBuilder builder(file, resolver);
    std::vector<std::unique_ptr<GameObject>> roots;
    for (std::size_t i = 0; i < doc["objects"].size(); ++i)
        roots.push_back(builder.Build(doc["objects"][i], "/objects/" + std::to_string(i)));
    resolver.Resolve([&roots](const std::string& path) -> GameObject* {
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        // "Enemies/Boss/Arm" splits into "Enemies" and "Boss/Arm". The case without a slash is
        // needed because npos + 1 wraps to 0 and would return the whole path.
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        // Roots may share a name: when the rest isn't found under one, the search goes on to the
        // next.
        for (auto& r : roots)
            if (r->name == first)
                if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
        return nullptr;
    });
    auto compiled = std::make_shared<const SceneDefinition>(sceneName, std::move(roots));
    cache.scenes[sceneName] = compiled;
    return compiled;
}

void AssetDatabase::ReadRecord(const std::string& assetPath, RecordAccess& record) {
    const json doc = ParseJson(assetPath);
    JsonFieldReader reader(doc, assetPath, "", nullptr);
    record.VisitFields(reader);
    reader.Finish();
}

// Returns null on a miss. LoadConfig's static cast relies on the type name in the key: one file
// read as two types makes two entries.
std::shared_ptr<const void> AssetDatabase::CachedConfig(const std::string& key) {
    auto& configs = TheCache().configs;
    auto it = configs.find(key);
    return it == configs.end() ? nullptr : it->second;
}

void AssetDatabase::CacheConfig(const std::string& key, std::shared_ptr<const void> record) {
    TheCache().configs[key] = std::move(record);
}

// Leaves the root and the loading set alone; entries in that set belong to calls in progress,
// which remove them themselves. Pointers already handed out keep their objects alive.
void AssetDatabase::ClearCache() {
    Cache& cache = TheCache();
    cache.templates.clear();
    cache.scenes.clear();
    cache.configs.clear();
}

}  // namespace platform
