/*
 * Checks that textures track edits and sizes, and that sprites cut a valid rectangle out of them.
 * Bad input takes two paths: pixels outside are ignored, while a wrong data size and a missing
 * texture throw.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(Texture, EveryEditMovesTheVersionSoTheRendererReuploads) {
    Texture t("t", 4, 2, Rgba8{1, 2, 3, 4});
    const uint64_t v0 = t.version();
    EXPECT_GE(v0, 1u);
    EXPECT_EQ(t.GetPixel(3, 1), (Rgba8{1, 2, 3, 4}));
    t.SetPixel(3, 1, Rgba8{9, 9, 9, 9});
    EXPECT_GT(t.version(), v0);
    EXPECT_EQ(t.GetPixel(3, 1), (Rgba8{9, 9, 9, 9}));
    const uint64_t v1 = t.version();
    t.SetPixel(4, 0, Rgba8{});  // outside: ignored
    EXPECT_EQ(t.GetPixel(-1, 0), Rgba8{});
    // Replaces the whole image with 1 by 1 pixel of four bytes.
    t.SetPixels(1, 1, {5, 6, 7, 8});
    EXPECT_GT(t.version(), v1);
    EXPECT_EQ(t.width(), 1);
    EXPECT_THROW(t.SetPixels(2, 2, {1, 2, 3}), std::invalid_argument);
}

TEST(Sprite, RectIsClampedIntoTheTextureAndGivesUvs) {
    auto tex = Texture::Solid("atlas", 100, 50, Rgba8{255, 255, 255, 255});
    Sprite s("icon", tex, PixelRect{50, 25, 80, 80}, {0.5f, 0.5f}, glm::vec4(40.0f));
    // From x = 50, y = 25 only 50 by 25 pixels remain, so the 80 by 80 request shrinks.
    EXPECT_EQ(s.rect(), (PixelRect{50, 25, 50, 25}));
    EXPECT_EQ(s.uv(), glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(s.border(), glm::vec4(25.0f, 12.5f, 25.0f, 12.5f));  // at most half the rect
    EXPECT_TRUE(s.sliced());
    auto whole = Sprite::Whole("bg", tex);
    EXPECT_EQ(whole->rect(), (PixelRect{0, 0, 100, 50}));
    EXPECT_FALSE(whole->sliced());
    EXPECT_THROW(Sprite("none", nullptr), std::invalid_argument);
}
