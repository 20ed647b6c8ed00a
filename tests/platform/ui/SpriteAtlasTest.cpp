/*
 * Loads folders of sprites with SpriteAtlas::Load, then checks the packed pixels, the pixels cut
 * back out and the errors that malformed shape files raise. The fixture points the process-wide
 * asset root at a small test folder before each test and at the game's assets afterwards; the last
 * test moves it earlier to load the real atlas. Pixel turns a sprite's uv corner into an address
 * in the atlas's bytes, and the tests that look at colours read through it.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/ui/SpriteAtlas.h"

using namespace platform;

namespace {

class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() { AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS "/ui"); }
    ~SpriteAtlasTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }

    // The atlas pixel at a point of a sprite (its pixels, upper-left origin).
    static const std::uint8_t* Pixel(const SpriteAtlas& atlas, const Sprite& s, int x, int y) {
        // uvMin is a fraction of the atlas, so the product can land just under a whole number.
        // Adding 0.5 before the cast rounds it: 32.9999 becomes 33, where plain truncation would
        // give 32 and shift each read by one pixel.
        const int ax = static_cast<int>(s.uvMin.x * atlas.width() + 0.5f) + x;
        const int ay = static_cast<int>(s.uvMin.y * atlas.height() + 0.5f) + y;
        // Rows follow one another with four bytes a pixel, alpha at index 3. x and y are not
        // checked against the sprite's size, so callers must stay inside it.
        return &atlas.pixels()[(static_cast<std::size_t>(ay) * atlas.width() + ax) * 4];
    }
};

}  // namespace

TEST_F(SpriteAtlasTest, PacksVectorShapesAndPngsIntoOneTexture) {
    auto atlas = SpriteAtlas::Load("sprites");
    // An assert, because the sprites fetched below are dereferenced without a null check.
    for (const char* name : {"dot", "frame", "swatch", "white"}) ASSERT_TRUE(atlas->Has(name)) << name;
    auto dot = atlas->Get("dot");
    auto frame = atlas->Get("frame");
    auto swatch = atlas->Get("swatch");
    EXPECT_EQ(dot->texture, frame->texture) << "one texture";
    EXPECT_EQ(dot->size, Vector2(32, 32));
    EXPECT_EQ(frame->border, Vector4(8, 6, 8, 6));
    EXPECT_EQ(swatch->size, Vector2(6, 4));
    const std::uint8_t* centre = Pixel(*atlas, *dot, 16, 16);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(Pixel(*atlas, *dot, 1, 1)[3], 0) << "outside the circle";
    // Alpha between 60 and 200 means a partly covered pixel; a hard edge would give 0 or 255 and
    // fail one of the two bounds.
    EXPECT_GT(Pixel(*atlas, *dot, 16, 4)[3], 60) << "the rim is anti-aliased, not missing";
    EXPECT_LT(Pixel(*atlas, *dot, 16, 4)[3], 200);
    EXPECT_EQ(Pixel(*atlas, *frame, 20, 10)[3], 0) << "a cut shape erases";
    EXPECT_EQ(Pixel(*atlas, *frame, 5, 10)[3], 255);
    EXPECT_EQ(Pixel(*atlas, *swatch, 3, 2)[1], 255);
    // Sprites do not overlap.
    EXPECT_TRUE(dot->uvMax.x <= frame->uvMin.x || frame->uvMax.x <= dot->uvMin.x ||
                dot->uvMax.y <= frame->uvMin.y || frame->uvMax.y <= dot->uvMin.y);
    // An unknown name gives null and does not throw, so the game atlas test can report which
    // sprite is absent.
    EXPECT_EQ(atlas->Get("missing"), nullptr);
}

// Pictures in the world (a gun's icon over a pick-up) draw a sprite cut out of the atlas.
TEST_F(SpriteAtlasTest, ACutSpriteHoldsExactlyItsOwnPixels) {
    auto atlas = SpriteAtlas::Load("sprites");
    for (const char* name : {"dot", "frame", "swatch"}) {
        const auto sprite = atlas->Get(name);
        int w = 0, h = 0;
        const auto pixels = atlas->Cut(*sprite, w, h);
        // Size and byte count are asserted before the loops, which index the buffer by them. The
        // swatch, 6 by 4, must give 96 bytes.
        ASSERT_EQ(Vector2(w, h), sprite->size) << name;
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w * h * 4)) << name;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    ASSERT_EQ(pixels[(static_cast<std::size_t>(y) * w + x) * 4 + c],
                              Pixel(*atlas, *sprite, x, y)[c])
                        << name << " at " << x << "," << y;
    }
    // The copy keeps dot's valid uv rectangle and changes only the texture, so the texture alone
    // must make Cut refuse it.
    Sprite foreign = *atlas->Get("dot");
    foreign.texture = std::make_shared<Texture>(0, 1, 1);  // id 0: nothing to free without GL
    int w = 0, h = 0;
    EXPECT_TRUE(atlas->Cut(foreign, w, h).empty()) << "a sprite of another atlas";
}

TEST_F(SpriteAtlasTest, MalformedShapesNameTheFileAndThePlace) {
    struct Case {
        const char* folder;
        const char* file;
        const char* pointer;
    };
    const Case cases[] = {
        {"broken", "broken/shapes.json", ""},
        {"badshape", "badshape/shapes.json", "/sprites/dot/shapes/0/type"},
    };
    for (const auto& c : cases) {
        // A load that succeeds is recorded without leaving the loop, so the second folder is still
        // tried. An exception of another type is not caught here and fails the test.
        try {
            SpriteAtlas::Load(c.folder);
            ADD_FAILURE() << c.folder << " loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.jsonPath(), c.pointer);
        }
    }
}

TEST_F(SpriteAtlasTest, TheGameAtlasHasEverySpriteTheMenusAndHudUse) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    auto atlas = SpriteAtlas::Load("sprites");
    const char* names[] = {"panel",           "button",     "circle",     "ring",        "joystick_base",
                           "joystick_handle", "bar_bg",     "bar_fill",   "icon_coin",   "icon_energy",
                           "icon_lock",       "icon_star",  "icon_pause", "icon_home",   "icon_settings",
                           "icon_play",       "icon_close", "icon_heart", "icon_shield", "icon_grenade",
                           "arrow",           "check"};
    for (const char* name : names) {
        auto s = atlas->Get(name);
        ASSERT_NE(s, nullptr) << name;
        // Every sprite has something drawn in its middle row.
        int opaque = 0;
        // Each comparison adds 0 or 1, so one pixel more than half opaque is enough. A sprite 32
        // high is read along row 16.
        for (int x = 0; x < static_cast<int>(s->size.x); ++x)
            opaque += Pixel(*atlas, *s, x, static_cast<int>(s->size.y / 2))[3] > 128;
        EXPECT_GT(opaque, 0) << name;
    }
}
