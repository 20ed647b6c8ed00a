#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// A field that names a configuration asset by path ("config/GameData.json"), loaded onto a
// plain record of type T once and shared, read-only, by every holder.
template <class T> class ConfigRef {
public:
    using IsAssetReference = void;

    ConfigRef() = default;
    explicit ConfigRef(const std::string& assetPath) { Load(assetPath); }
    void Load(const std::string& assetPath) {
        record_ = AssetDatabase::LoadConfig<T>(assetPath);
        path_ = assetPath;
    }

    const T* get() const { return record_.get(); }
    const T* operator->() const { return record_.get(); }
    const T& operator*() const { return *record_; }
    explicit operator bool() const { return record_ != nullptr; }
    const std::string& path() const { return path_; }

    AssetRefAccessFor<ConfigRef> Access() {
        return AssetRefAccessFor<ConfigRef>(*this, "configuration asset");
    }

private:
    std::string path_;
    std::shared_ptr<const T> record_;
};

}  // namespace platform
