/*
 * Owns a prototype tree, which must not be null, and hands out copies made by ObjectCloner,
 * leaving the prototype unchanged.
 */
#include "platform/assets/ObjectTemplate.h"

#include "platform/core/ObjectCloner.h"

namespace platform {

ObjectTemplate::ObjectTemplate(std::string path, std::unique_ptr<GameObject> prototype)
    : path_(std::move(path)), prototype_(std::move(prototype)) {}

std::unique_ptr<GameObject> ObjectTemplate::CloneDetached() const {
    return ObjectCloner::Clone(*prototype_);
}

}  // namespace platform
