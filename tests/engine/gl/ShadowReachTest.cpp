// The window backend is optional (CB_BUILD_WINDOW); these tests need it.
#ifdef CB_HAVE_WINDOW
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gl/ShadowReach.h"

using engine::Bounds;
using engine::gl::ShadowReach;

namespace {

Bounds Box(glm::vec3 centre, glm::vec3 size) {
    Bounds b;
    b.Add(centre - size * 0.5f);
    b.Add(centre + size * 0.5f);
    return b;
}

// A light straight down from y = 10 over a 20 x 20 area: 0.1 clip units per world unit,
// so a 1000-texel map has 50 texels per world unit.
glm::mat4 LightFromAbove() {
    return glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 20.0f) *
           glm::lookAt(glm::vec3(0, 10, 0), glm::vec3(0), glm::vec3(0, 0, 1));
}

TEST(ShadowReach, OnlySurfacesUnderOrBesideACasterWithinTheLookupsReachMayBeShadowed) {
    struct Case {
        const char* name;
        glm::vec3 at;  // a 2 x 0.1 x 2 tile's centre; the caster is a unit cube at (0, 2, 0)
        bool shadowed;
    };
    const Case cases[] = {
        {"under the caster", {0, 0, 0}, true},
        {"partly under it", {1.4f, 0, 0.3f}, true},
        {"beside it, 0.04 apart: two texels, within the lookup's reach", {1.54f, 0, 0}, true},
        {"beside it, 0.2 apart: ten texels", {1.7f, 0, 0}, false},
        {"far along z", {0, 0, -4}, false},
        {"above it, nearer the light", {0, 4, 0}, false},
        {"level with it", {0, 2, 0}, true},
    };
    ShadowReach reach;
    reach.Begin(LightFromAbove(), 3.0f, 1000);
    reach.AddCaster(Box({0, 0, 0}, {1, 1, 1}), glm::translate(glm::mat4(1.0f), {0, 2, 0}));
    for (const Case& c : cases)
        EXPECT_EQ(reach.MayShadow(Box(c.at, {2, 0.1f, 2}), glm::mat4(1.0f)), c.shadowed) << c.name;
    // The tile's own transform counts: moved under the caster, it is shadowed.
    EXPECT_TRUE(reach.MayShadow(Box({0, 0, -4}, {2, 0.1f, 2}), glm::translate(glm::mat4(1.0f), {0, 0, 4})));
}

TEST(ShadowReach, ATurnedSurfaceIsJudgedByItsOutlineNotByTheBoundsAroundIt) {
    // A 10 x 1 strip turned 45 degrees: its bounds as the light sees them are a square
    // of about 7.8 a side, most of which the strip does not cover.
    const Bounds strip = Box({0, 0, 0}, {10, 0.1f, 1});
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), {0, 1, 0});
    struct Case {
        const char* name;
        glm::vec3 caster;  // a unit cube's centre
        bool shadowed;
    };
    const Case cases[] = {
        {"over the strip", {2, 2, -2}, true},
        {"over a corner of its bounds, beside the strip", {3, 2, 3}, false},
        {"beside its long edge, 0.03 apart: within the lookup's reach", {0.875f, 2, 0.875f}, true},
        {"beside its long edge, 0.2 apart", {1.0f, 2, 1.0f}, false},
    };
    for (const Case& c : cases) {
        ShadowReach reach;
        reach.Begin(LightFromAbove(), 3.0f, 1000);
        reach.AddCaster(Box(c.caster, {1, 1, 1}), glm::mat4(1.0f));
        EXPECT_EQ(reach.MayShadow(strip, turned), c.shadowed) << c.name;
    }
}

TEST(ShadowReach, AFrameStartsWithoutTheLastFramesCasters) {
    const Bounds tile = Box({0, 0, 0}, {2, 0.1f, 2});
    ShadowReach reach;
    reach.Begin(LightFromAbove(), 3.0f, 1000);
    EXPECT_FALSE(reach.MayShadow(tile, glm::mat4(1.0f))) << "no casters";
    reach.AddCaster(Box({0, 2, 0}, {1, 1, 1}), glm::mat4(1.0f));
    reach.AddCaster(Bounds{}, glm::mat4(1.0f));  // an empty mesh casts nothing
    EXPECT_TRUE(reach.MayShadow(tile, glm::mat4(1.0f)));
    EXPECT_FALSE(reach.MayShadow(Bounds{}, glm::mat4(1.0f))) << "an empty mesh has no pixels to shade";
    reach.Begin(LightFromAbove(), 3.0f, 1000);
    EXPECT_FALSE(reach.MayShadow(tile, glm::mat4(1.0f)));
}

}  // namespace
#endif
