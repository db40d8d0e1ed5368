// The window backend is optional (CB_BUILD_WINDOW); these tests need it.
#ifdef CB_HAVE_WINDOW
#include <gtest/gtest.h>

#include <set>

#include "engine/gl/LitPrograms.h"

using engine::gl::LitPrograms;

namespace {

// Every lit combination has a program of its own (a shared index would draw one with
// another's shading); unlit ignores the light, so its shadow and per-vertex choices
// fold into one.
TEST(LitPrograms, EachCombinationHasItsOwnVariantAndUnlitIgnoresTheLight) {
    std::set<int> lit;
    for (bool textured : {false, true})
        for (bool shadowed : {false, true})
            for (bool vertexLit : {false, true}) {
                const int index = LitPrograms::IndexOf(false, textured, shadowed, vertexLit);
                EXPECT_TRUE(index >= 0 && index < LitPrograms::kCount) << index;
                EXPECT_TRUE(lit.insert(index).second) << "shared index " << index;
                EXPECT_EQ(LitPrograms::IndexOf(true, textured, shadowed, vertexLit),
                          LitPrograms::IndexOf(true, textured, false, false));
            }
    const int unlitPlain = LitPrograms::IndexOf(true, false, false, false);
    const int unlitTextured = LitPrograms::IndexOf(true, true, false, false);
    EXPECT_NE(unlitPlain, unlitTextured);
    EXPECT_FALSE(lit.count(unlitPlain) || lit.count(unlitTextured)) << "unlit shares a lit variant";
    EXPECT_EQ(int(lit.size()) + 2, LitPrograms::kCount);
}

}  // namespace
#endif
