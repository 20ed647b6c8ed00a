/*
 * Loads the template before storing its path, so a throw changes neither.
 */
#include "platform/assets/TemplateRef.h"

#include "platform/assets/AssetDatabase.h"

namespace platform {

void TemplateRef::Load(const std::string& assetPath) {
    template_ = AssetDatabase::LoadTemplate(assetPath);
    path_ = assetPath;
}

}  // namespace platform
