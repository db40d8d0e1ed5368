/*
 * Checks the helpers for object activity, components, transforms and integer lists stored in
 * preferences. The object tests need a live engine, while the list test uses a preferences file in
 * a temporary directory.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/base/PrefsKit.h"
#include "TempDir.h"

using game::PrefsKit;

namespace {
struct Marker : engine::Component {};
}  // namespace

TEST(PrefsKit, SetActiveVirtualReportsChanges) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("g");
    // False means that nothing changed: a new object is already active.
    EXPECT_FALSE(PrefsKit::SetActiveVirtual(go, true));
    EXPECT_TRUE(PrefsKit::SetActiveVirtual(go, false));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(PrefsKit::SetActiveVirtual(nullptr, true));
    engine::Destroy(go);
    // `go` still holds the old address, so IsNull must recognise destroyed objects as well as null
    // pointers.
    EXPECT_TRUE(PrefsKit::IsNull(go));
    EXPECT_FALSE(PrefsKit::SetActiveVirtual(go, true));
}

TEST(PrefsKit, GetOrAddComponentAddsOnce) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("g");
    Marker* m = PrefsKit::GetOrAddComponent<Marker>(*go);
    EXPECT_EQ(PrefsKit::GetOrAddComponent<Marker>(*go), m);
    EXPECT_FALSE(PrefsKit::IsNull(m));
    go->transform().SetLocalScale(glm::vec3(2.0f));
    PrefsKit::Normalize(go->transform());
    EXPECT_EQ(go->transform().localScale(), glm::vec3(1.0f));
}

TEST(PrefsKit, IntListsInPreferences) {
    testing_support::TempDir dir;
    engine::Preferences prefs(dir.path() / "prefs.json");
    PrefsKit::SetPrefsIntList(prefs, "list", {3, -1, 20});
    EXPECT_EQ(prefs.GetString("list"), "3,-1,20");
    EXPECT_EQ(PrefsKit::GetPrefsIntList(prefs, "list"), (std::vector<int>{3, -1, 20}));
    PrefsKit::SetPrefsIntList(prefs, "list", {});
    // An empty list removes the key instead of storing an empty string.
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_TRUE(PrefsKit::GetPrefsIntList(prefs, "list").empty());
    prefs.SetString("edited", "1,x,,2");
    // Pieces that are not numbers, here "x" and the empty one, are dropped and the rest are kept.
    EXPECT_EQ(PrefsKit::GetPrefsIntList(prefs, "edited"), (std::vector<int>{1, 2}));
}
