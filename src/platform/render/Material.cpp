/*
 * Maps property names to the two colour fields. HasColor, SetColor and GetColor each test the
 * names themselves, so a new property has to be added to all three.
 */
#include "platform/render/Material.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";

// The name is part of the key, so one unknown name does not silence the warning for another.
void WarnUnknown(std::string_view name) {
    Log::WarnOnce(std::string("Material:") + std::string(name),
                  Log::Concat("Material : no colour property '", name, "' (use _Color or _EmissionColor)"));
}
}  // namespace

bool Material::HasColor(std::string_view name) const {
    return name == kColor || name == kEmission;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (name == kColor)
        color = value;
    else if (name == kEmission)
        emission = value;
    else
        WarnUnknown(name);
}

Color Material::GetColor(std::string_view name) const {
    if (name == kColor) return color;
    if (name == kEmission) return emission;
    WarnUnknown(name);
    // Transparent black, not the white default of `color`.
    return Color{0, 0, 0, 0};
}

}  // namespace platform
