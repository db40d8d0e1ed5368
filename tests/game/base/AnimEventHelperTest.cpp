/*
 * Checks that actions run by key: registering a key again replaces its action, and invoking an
 * unknown or unregistered key does nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/base/AnimEventHelper.h"

TEST(AnimEventHelper, InvokesTheRegisteredActionByKey) {
    engine::Engine e;
    auto* helper = engine::GameObject::Create("anim")->AddComponent<game::AnimEventHelper>();
    int hits = 0;
    helper->RegisterEvent("land", [&] { hits += 1; });
    helper->RegisterEvent("land", [&] { hits += 10; });  // replaces
    helper->InvokeEvent("land");
    helper->InvokeEvent("unknown");
    EXPECT_EQ(hits, 10);
    helper->RegisterEvent("once", [&] {
        ++hits;
        // An action may unregister itself while running. Hits go from 10 to 11, and the second
        // invoke adds nothing.
        helper->UnregisterEvent("once");
    });
    helper->InvokeEvent("once");
    helper->InvokeEvent("once");
    EXPECT_EQ(hits, 11);
    helper->UnregisterEvent("land");
    helper->InvokeEvent("land");
    EXPECT_EQ(hits, 11);
}
