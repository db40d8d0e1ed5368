/*
 * Exercises two kinds of single instance: a plain object built on first read and dropped by a
 * reset, and a component that becomes the instance when it wakes and stops being it when
 * destroyed. Both kinds keep state outside any one test, so the tests reset it or let their own
 * engine take it down.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/base/Singleton.h"

namespace {

class Counter : public game::Singleton<Counter> {
public:
    int value = 0;
};

class Registry : public game::SceneSingleton<Registry> {
public:
    int awoken = 0;
    // Static so that it can still be read once the component is gone. It also carries over between
    // tests, so a test that reads it must zero it first.
    static inline int destroyed = 0;

protected:
    void OnAwake() override { ++awoken; }
    void OnDestroyed() override { ++destroyed; }
};

}  // namespace

TEST(Singleton, CreatedOnFirstReadAndFreshAfterReset) {
    Counter::ResetInstance();
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance().value = 7;
    EXPECT_TRUE(Counter::HasInstance());
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 7);
    Counter::ResetInstance();
    EXPECT_EQ(Counter::Instance().value, 0);
    Counter::ResetInstance();
}

TEST(SceneSingleton, RegistersOnAwakeAndClearsOnDestroy) {
    engine::Engine e;
    Registry::destroyed = 0;
    EXPECT_EQ(Registry::Instance(), nullptr);
    auto* go = engine::GameObject::Create("registry");
    Registry* r = go->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), r);
    EXPECT_EQ(r->awoken, 1);
    engine::Destroy(go);
    // Read before any Tick: the instance must be cleared and OnDestroyed run within Destroy
    // itself, not at the next frame.
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(Registry::destroyed, 1);
    e.Tick(0.1f);
}

TEST(SceneSingleton, DestroyingAnOlderOneKeepsTheNewer) {
    engine::Engine e;
    auto* a = engine::GameObject::Create("a");
    a->AddComponent<Registry>();
    auto* b = engine::GameObject::Create("b");
    Registry* newer = b->AddComponent<Registry>();
    // The newer component has already taken over as the instance, so the older one's teardown may
    // clear it only if it still points to itself.
    engine::Destroy(a);
    EXPECT_EQ(Registry::Instance(), newer);
    e.Tick(0.1f);
    EXPECT_EQ(Registry::Instance(), newer);
}

TEST(SceneSingleton, InactiveObjectRegistersOnlyWhenActivated) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("later");
    go->SetActive(false);
    Registry* r = go->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Registry::Instance(), r);
}

TEST(SceneSingleton, ClearedWhenTheEngineGoes) {
    {
        // The inner scope ends the engine without an explicit Destroy, so its teardown alone has
        // to clear the instance.
        engine::Engine e;
        engine::GameObject::Create("r")->AddComponent<Registry>();
        EXPECT_NE(Registry::Instance(), nullptr);
    }
    EXPECT_EQ(Registry::Instance(), nullptr);
}
