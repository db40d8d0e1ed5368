#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::log::Init();
    // Only warnings and errors: tests assert on those, and info lines are noise here.
    spdlog::set_level(spdlog::level::warn);
    return RUN_ALL_TESTS();
}
