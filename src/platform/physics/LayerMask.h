#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kAllLayers = -1;

// Bit masks over the 32 object layers, and an optional table of layer names the game fills
// from its configuration.
class LayerMask {
public:
    static int GetMask(std::initializer_list<int> layers);
    // Unknown names are logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    static std::string LayerToName(int layer);      // "" when unnamed
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static void ClearNames();
};

}  // namespace platform
