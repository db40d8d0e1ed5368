/*
 * Feeds screen points to the interface's event system and checks which objects are notified and in
 * what order. Handler components append "name:event" strings to one log owned by the fixture, and
 * Take() empties it between comparisons. The tests call events() directly, except the last, which
 * queues input on the engine and needs a Tick to deliver it. Images are centred on a 1080 x 1920
 * canvas, so {540, 960} hits their middle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerHandlers.h"

using namespace engine;
using namespace uitest;

namespace {

// Records every event it receives, prefixed with its object's name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Add("potential"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    // The cast drops the fraction, so a delta of 2 is logged as "scroll2"; std::to_string on a
    // floating-point value would append decimals.
    void OnScroll(PointerEventData& e) override { Add("scroll" + std::to_string(static_cast<int>(e.scrollDelta))); }

private:
    void Add(const std::string& what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

// Only takes clicks, so everything else bubbles past it.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override { log_.push_back(gameObject().name() + ":click"); }

private:
    std::vector<std::string>& log_;
};

// The log belongs to this class and the engine to its base UiFixture, so the log is destroyed
// first: handlers must not write to it while the engine is being torn down.
class EventSystemTest : public ::testing::Test, public UiFixture {
protected:
    std::vector<std::string> log;
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemTest, TheTopmostTargetTakesThePressAndAClickNeedsTheReleaseOverIt) {
    Canvas* c = MakeCanvas();
    Image* back = MakeImage(c->transform(), "back", {600, 600});
    Image* front = MakeImage(c->transform(), "front", {200, 200});  // later sibling: drawn on top
    back->gameObject().AddComponent<Recorder>(log);
    front->gameObject().AddComponent<Recorder>(log);

    EXPECT_TRUE(events().PointerDown({540, 960}));
    EXPECT_TRUE(events().PointerUp({540, 960}));
    EXPECT_EQ(Take(), (Log{"front:enter", "front:down", "front:potential", "front:up", "front:click"}));

    // Released over the other element: up goes to the pressed one, no click.
    events().PointerDown({540, 960});
    Take();
    // x = 790 is outside front (440 to 640) but inside back (240 to 840). The up is delivered
    // before the pointer's exit and enter.
    events().PointerUp({540 + 250, 960});
    EXPECT_EQ(Take(), (Log{"front:up", "front:exit", "back:enter"}));

    // Nothing under the pointer: not claimed, so the board's colliders get the press.
    EXPECT_FALSE(events().PointerDown({10, 10}));
    EXPECT_FALSE(events().PointerUp({10, 10}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Canvas* c = MakeCanvas();
    Image* panel = MakeImage(c->transform(), "panel", {800, 800});
    Image* button = MakeImage(panel->transform(), "button", {300, 300});
    Image* icon = MakeImage(button->transform(), "icon", {100, 100});
    // The icon is hit first but has no handler, so events climb from icon to button to panel until
    // an object implements the interface for that event.
    panel->gameObject().AddComponent<Recorder>(log);
    button->gameObject().AddComponent<ClickOnly>(log);
    (void)icon;

    events().PointerDown({540, 960});
    // The panel took the down, but the nearest click handler is the button. The two differ, so
    // neither logs a click.
    events().PointerUp({540, 960});
    events().Scroll({540, 960}, 2);
    // Down/up bubble past the click-only button to the panel; the click stops at the button.
    EXPECT_EQ(Take(), (Log{"panel:enter", "panel:down", "panel:potential", "panel:up", "panel:scroll2"}));

    // The panel took the press (it handles pointer down), so the click is offered to it.
    // Without a down handler on the way, the click handler becomes the pressed object.
    Destroy(panel->GetComponent<Recorder>());
    events().PointerDown({540, 960});
    events().PointerUp({540, 960});
    EXPECT_EQ(Take(), (Log{"button:click"}));
}

TEST_F(EventSystemTest, ADragStartsPastTheThresholdAndAnAncestorsDragCancelsTheClick) {
    Canvas* c = MakeCanvas();
    Image* list = MakeImage(c->transform(), "list", {800, 800});
    Image* item = MakeImage(list->transform(), "item", {300, 300});
    list->gameObject().AddComponent<Recorder>(log);
    item->gameObject().AddComponent<ClickOnly>(log);

    events().PointerDown({540, 960});
    events().PointerMove({540, 965});  // under the threshold
    EXPECT_EQ(Take(), (Log{"list:enter", "list:down", "list:potential"}));
    // 15 pixels from the press is past the threshold. This move logs both begin and drag, the next
    // one just drag.
    events().PointerMove({540, 975});
    events().PointerMove({540, 990});
    // y = 990 is still over the item (810 to 1110), so leaving the item is not what suppresses the
    // click.
    events().PointerUp({540, 990});
    // The drag belongs to the list, the press to the list too (down handler): the list
    // sees up and end, and no click reaches the item.
    EXPECT_EQ(Take(), (Log{"list:begin", "list:drag", "list:drag", "list:up", "list:end"}));
}

TEST_F(EventSystemTest, ScrollListDragTakesThePressFromAButtonInIt) {
    Canvas* c = MakeCanvas();
    Image* list = MakeImage(c->transform(), "list", {800, 800});
    Image* row = MakeImage(list->transform(), "row", {300, 300});
    list->gameObject().AddComponent<Recorder>(log);
    // Handles down, up and click but no drag events, so the press goes to the row while potential,
    // begin, drag and end climb to the list.
    class Press : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    public:
        explicit Press(Log& l) : l_(l) {}
        void OnPointerDown(PointerEventData&) override { l_.push_back("row:down"); }
        void OnPointerUp(PointerEventData&) override { l_.push_back("row:up"); }
        void OnPointerClick(PointerEventData&) override { l_.push_back("row:click"); }
        Log& l_;
    };
    row->gameObject().AddComponent<Press>(log);
    events().PointerDown({540, 960});
    // The 40 pixel move begins the list's drag. As the dragged object is not the pressed one, the
    // row gets its up between begin and the first drag, and its press is over.
    events().PointerMove({540, 1000});
    events().PointerUp({540, 960});
    EXPECT_EQ(Take(), (Log{"list:enter", "row:down", "list:potential", "list:begin", "row:up", "list:drag", "list:end"}));
}

TEST_F(EventSystemTest, SortOrderAndCanvasGroupsDecideWhatIsHit) {
    // Sort order decides, not creation order or name: "low" has 5 and is hit before "high" with 1,
    // though it was created first.
    Canvas* low = MakeCanvas("low", 5);
    Canvas* high = MakeCanvas("high", 1);
    Image* a = MakeImage(low->transform(), "a", {200, 200});
    Image* b = MakeImage(high->transform(), "b", {200, 200});
    EXPECT_EQ(events().RaycastTop({540, 960}), &a->gameObject());
    auto* group = low->gameObject().AddComponent<CanvasGroup>();
    // Turning off raycasts on the canvas's group takes the image below it out of hit testing, so
    // the canvas behind answers.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(events().RaycastTop({540, 960}), &b->gameObject());
    b->SetRaycastTarget(false);
    EXPECT_EQ(events().RaycastTop({540, 960}), nullptr);
    b->SetRaycastTarget(true);
    high->gameObject().SetActive(false);  // a hidden dialog takes no presses
    EXPECT_EQ(events().RaycastTop({540, 960}), nullptr);
    group->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(a->EffectiveAlpha(), 0.5f);
}

TEST_F(EventSystemTest, PointerEventsPushedToTheEngineReachTheInterfaceOnTheNextFrame) {
    Canvas* c = MakeCanvas();
    Image* button = MakeImage(c->transform(), "button", {200, 200});
    button->gameObject().AddComponent<Recorder>(log);
    engine.input().PushPointerDown({540, 960});
    engine.input().PushPointerUp({540, 960});
    // Pushing just queues; the handlers run inside Tick. A down and up queued in the same frame
    // must still give the full press sequence in order.
    EXPECT_TRUE(log.empty());
    engine.Tick(0.016f);
    EXPECT_EQ(Take(), (Log{"button:enter", "button:down", "button:potential", "button:up", "button:click"}));
}
