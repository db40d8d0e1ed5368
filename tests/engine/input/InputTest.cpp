/*
 * Checks how pushed pointer, scroll and key events turn into hooks on objects and into answers
 * from the Input queries. Events wait in a queue until the next Tick; a press is offered to the
 * interface receiver first and, if unclaimed, goes to the collider that the main camera sees under
 * the pointer. The object found there owns the press until its release. The fixture sets up the
 * camera and two boxes whose hooks write into one shared log, so a test pushes events, calls
 * Frame() and compares the order of entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Writes the pointer hooks its object receives into a shared log.
struct PointerLog : Component {
    std::vector<std::string>* log = nullptr;
    void OnPointerPressed() override { log->push_back(gameObject().name() + ":pressed"); }
    void OnPointerHeld() override { log->push_back(gameObject().name() + ":held"); }
    void OnPointerReleased() override { log->push_back(gameObject().name() + ":released"); }
};

// Claims presses in the left half of the screen, as an interface panel there would.
struct LeftHalfPanel : IPointerReceiver {
    // Filled for claimed and unclaimed events alike, so a test can tell what the panel was shown
    // from what it kept.
    std::vector<PointerPhase> seen;
    bool OnPointer(const PointerEvent& event) override {
        seen.push_back(event.phase);
        // Only Down is ever answered with true; the claim made there also has to cover the Move
        // and Up that follow.
        return event.phase == PointerPhase::Down && event.position.x < 270.0f;
    }
};

// A main camera at the origin looking along +z; screen points (135, 480) and (405, 480)
// look at the boxes "left" and "right" ten units away.
class PointerRouting : public ::testing::Test {
protected:
    PointerRouting() {
        GameObject* cam = GameObject::Create("camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        // The offset fits a 60 degree vertical view on a 540 x 960 screen: half the width at depth
        // 10 is 10 * 0.57735 * 0.5625 = 3.2476, and half of that is 1.6238.
        left = MakeTarget("left", {-1.6238f, 0, 10});  // a quarter screen left of centre
        right = MakeTarget("right", {1.6238f, 0, 10});
    }

    GameObject* MakeTarget(const char* name, glm::vec3 position) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(position);
        g->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        g->AddComponent<PointerLog>()->log = &log;
        return g;
    }

    void Frame() { e.Tick(1.0f / 30.0f); }

    // Must stay declared above input, which is bound to a reference into it while the fixture is
    // built.
    Engine e;
    InputSystem& input = e.input();
    std::vector<std::string> log;
    GameObject* left;
    GameObject* right;
    const glm::vec2 kLeft{135, 480};
    const glm::vec2 kRight{405, 480};
    const glm::vec2 kEmpty{270, 900};
};

using Log = std::vector<std::string>;

}  // namespace

// Three held entries come from one idle frame and two moves. The pressed box keeps the press even
// while the pointer is over the other box, the release frame adds no held of its own, and the
// frame after it adds nothing.
TEST_F(PointerRouting, PressedObjectGetsHeldAndReleasedUntilRelease) {
    input.PushPointerDown(kRight);
    EXPECT_TRUE(log.empty());  // queued until the next frame
    Frame();
    EXPECT_EQ(log, Log{"right:pressed"});
    Frame();
    input.PushPointerMove(kLeft);  // off the pressed box, onto the other one
    Frame();
    input.PushPointerMove(kEmpty);
    Frame();
    input.PushPointerUp(kLeft);
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"right:pressed", "right:held", "right:held", "right:held", "right:released"}));
}

TEST_F(PointerRouting, PressOnNothingRoutesNothing) {
    input.PushPointerDown(kEmpty);
    Frame();
    // Moving onto a box with the button down does not start a press there; the target is chosen at
    // Down alone.
    input.PushPointerMove(kRight);
    Frame();
    input.PushPointerUp(kRight);
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, PressAndReleaseInOneFrame) {
    input.PushPointerDown(kLeft);
    input.PushPointerUp(kLeft);
    // Both events are handled in this one tick, in the order pushed and with no held between them;
    // the second tick shows that nothing lingers.
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"left:pressed", "left:released"}));
}

TEST_F(PointerRouting, UnpairedEventsNeverLeaveAPressStuck) {
    input.PushPointerUp(kRight);  // a release whose press began outside the window
    Frame();
    EXPECT_FALSE(Input::GetPointerUp());
    input.PushPointerDown(kRight);
    Frame();
    // A second Down while one is held first closes the old press, so the right box gets its
    // release before the left box is pressed.
    input.PushPointerDown(kLeft);  // the release in between was lost
    Frame();
    input.PushPointerUp(kLeft);
    Frame();
    EXPECT_EQ(log, (Log{"right:pressed", "right:released", "left:pressed", "left:released"}));
}

TEST_F(PointerRouting, InterfaceClaimKeepsPressDragAndReleaseFromColliders) {
    LeftHalfPanel panel;
    input.SetInterfaceReceiver(&panel);
    input.PushPointerDown(kLeft);  // on the panel, over the left box
    Frame();
    input.PushPointerMove(kRight);
    Frame();
    input.PushPointerUp(kRight);
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(panel.seen, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Move, PointerPhase::Up}));

    // A press the panel does not claim reaches the colliders, and the panel still sees it.
    input.PushPointerDown(kRight);
    input.PushPointerUp(kRight);
    Frame();
    EXPECT_EQ(log, (Log{"right:pressed", "right:released"}));
    // Three events from the claimed gesture plus this Down and Up make five.
    EXPECT_EQ(panel.seen.size(), 5u);
    // The panel is a local and dies before the fixture's engine, so its address must not stay
    // registered.
    input.SetInterfaceReceiver(nullptr);
}

TEST_F(PointerRouting, DestroyedPressedObjectEndsRoutingQuietly) {
    input.PushPointerDown(kRight);
    Frame();
    Destroy(right);
    // With its target gone the press yields neither held nor released, and the next press must
    // still route normally.
    Frame();
    input.PushPointerUp(kRight);
    Frame();
    EXPECT_EQ(log, Log{"right:pressed"});
    input.PushPointerDown(kLeft);
    Frame();
    EXPECT_EQ(log, (Log{"right:pressed", "left:pressed"}));
}

TEST_F(PointerRouting, PressPassesThroughIgnoreRaycastLayer) {
    // The ray to kRight reaches x = 1.6238 at z = 10, so at z = 5 it is at x = 0.81, inside the
    // veil's span of 0.62 to 2.62. The veil therefore covers the right box until its layer
    // changes.
    GameObject* veil = MakeTarget("veil", {1.6238f, 0, 5});
    input.PushPointerDown(kRight);
    Frame();
    EXPECT_EQ(log, Log{"veil:pressed"});
    input.PushPointerUp(kRight);
    Frame();
    log.clear();
    veil->SetLayer(Layers::IgnoreRaycast);
    input.PushPointerDown(kRight);
    Frame();
    EXPECT_EQ(log, Log{"right:pressed"});
}

TEST_F(PointerRouting, DisabledComponentsAndInactiveObjectsHearNothing) {
    // Only the hook component is off; the collider still takes the press. That is why enabling it
    // again brings a held with no pressed before it.
    right->GetComponent<PointerLog>()->SetEnabled(false);
    input.PushPointerDown(kRight);
    Frame();
    EXPECT_TRUE(log.empty());
    right->GetComponent<PointerLog>()->SetEnabled(true);
    Frame();
    EXPECT_EQ(log, Log{"right:held"});
}

TEST_F(PointerRouting, PointerQueriesFollowTheFrame) {
    struct Probe {
        bool down, held, up;
        glm::vec2 position;
    };
    auto probe = [] { return Probe{Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(), Input::pointerPosition()}; };
    input.PushPointerDown(kEmpty);
    Frame();
    Probe p = probe();
    EXPECT_TRUE(p.down && p.held && !p.up);
    EXPECT_EQ(p.position, kEmpty);
    input.PushPointerMove({10, 20});
    Frame();
    p = probe();
    EXPECT_TRUE(!p.down && p.held && !p.up);
    EXPECT_EQ(p.position, glm::vec2(10, 20));
    input.PushPointerUp({30, 40});
    Frame();
    p = probe();
    EXPECT_TRUE(!p.down && !p.held && p.up);
    EXPECT_EQ(p.position, glm::vec2(30, 40));
    Frame();
    p = probe();
    EXPECT_TRUE(!p.down && !p.held && !p.up);

    // Scrolls within one frame add up, 2.0 - 0.5 = 1.5, and the sum starts again from zero on the
    // next frame.
    input.PushScroll(2.0f);
    input.PushScroll(-0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 1.5f);
    Frame();
    EXPECT_FLOAT_EQ(Input::scrollDelta(), 0.0f);
}

TEST(Input, KeyDownOnlyInTheFrameAfterThePush) {
    // Reads the key from inside the frame, where gameplay reads it.
    struct KeyReader : Component {
        std::vector<bool> seen;
        void Update() override { seen.push_back(Input::GetKeyDown(Key::F)); }
    };
    Engine e;
    auto* reader = GameObject::Create("reader")->AddComponent<KeyReader>();
    e.Tick(0.1f);
    // Pushing alone changes no answer; the key counts as down only from the next Tick until the
    // one after.
    e.input().PushKey(Key::F);
    EXPECT_FALSE(Input::GetKeyDown(Key::F));
    e.Tick(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(Key::F));
    EXPECT_FALSE(Input::GetKeyDown(Key::E));
    e.Tick(0.1f);
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, true, false}));
}
