/*
 * Pairs an asset path with shared ownership of the read-only template loaded from it; a
 * default-constructed reference has an empty path and a null template.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/core/FieldVisitor.h"

namespace platform {

// A forward declaration is enough here, since shared_ptr may hold an incomplete type.
class ObjectTemplate;

// A field that names another object template by asset path ("templates/Bullet.json").
class TemplateRef {
public:
    using IsAssetReference = void;

    TemplateRef() = default;
    explicit TemplateRef(const std::string& assetPath) { Load(assetPath); }
    void Load(const std::string& assetPath);  // throws AssetError

    const ObjectTemplate* get() const { return template_.get(); }
    // Needs a loaded template: the pointer is dereferenced unchecked.
    const ObjectTemplate& operator*() const { return *template_; }
    const ObjectTemplate* operator->() const { return template_.get(); }
    explicit operator bool() const { return template_ != nullptr; }
    const std::string& path() const { return path_; }

    AssetRefAccessFor<TemplateRef> Access() {
        return AssetRefAccessFor<TemplateRef>(*this, "object template");
    }

private:
    std::string path_;
    std::shared_ptr<const ObjectTemplate> template_;
};

}  // namespace platform
