/*
 * Builds 32-bit layer masks from numbers or names, using one name table shared by the whole
 * program. Bad layers and unknown names are logged and skipped, so the remaining ones still form
 * the mask.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names;
    return names;
}
bool Valid(int layer) {
    return layer >= 0 && layer < 32;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<int> layers) {
    unsigned mask = 0;
    for (int layer : layers) {
        if (Valid(layer))
            mask |= 1u << layer;
        else
            Log::Error("LayerMask : layer ", layer, " is outside 0..31");
    }
    // Layer 31 lands in the sign bit, so the result can be negative; all 32 layers together give
    // -1, which equals kAllLayers.
    return static_cast<int>(mask);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0)
            mask |= 1u << layer;
        else
            Log::Error("LayerMask : no layer is named '", name, "'");
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!Valid(layer)) {
        Log::Error("LayerMask : layer ", layer, " is outside 0..31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Valid(layer) ? Names()[static_cast<std::size_t>(layer)] : "";
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void LayerMask::ClearNames() {
    for (auto& n : Names()) n.clear();
}

}  // namespace platform
