// The window icon as the window gets it: the shipped picture decodes to a square with see-through
// corners around an opaque middle; a missing one is an asset error
// naming the file, which the window turns into a warning.
#include "platform/runner/WindowIcon.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"

namespace {

using platform::WindowIcon;

unsigned char AlphaAt(const platform::IconPixels& icon, int x, int y) {
    return icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4 + 3];
}

TEST(WindowIconTest, TheShippedIconIsASquareWithClearCornersAndASolidMiddle) {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    const platform::IconPixels icon = WindowIcon::Load(WindowIcon::kAsset);
    ASSERT_GE(icon.width, 64);
    EXPECT_EQ(icon.height, icon.width);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(icon.width) * icon.height * 4);
    const int last = icon.width - 1, mid = icon.width / 2;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
        EXPECT_EQ(AlphaAt(icon, x, y), 0) << "rounded corner " << x << "," << y;
    for (auto [x, y] : {std::pair{mid, mid}, std::pair{mid, 8}, std::pair{8, mid}})
        EXPECT_EQ(AlphaAt(icon, x, y), 255) << x << "," << y;
}

TEST(WindowIconTest, AMissingIconNamesTheFile) {
    platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    try {
        WindowIcon::Load("icons/none.png");
        FAIL() << "a missing icon loaded";
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), "icons/none.png");
    }
    EXPECT_FALSE(WindowIcon::Apply(nullptr)) << "no window, nothing to set";
}

}  // namespace
