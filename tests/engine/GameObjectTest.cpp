#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

TEST(GameObject, HandleReadsAbsentOnceDestroyed) {
    Engine e;
    GameObject* g = GameObject::Create("a");
    Ref<GameObject> r(g);
    EXPECT_TRUE(r);
    Destroy(g);
    EXPECT_FALSE(r);
    e.Tick(0.1f);
}
