/*
 * Plays trays on a simulated board with pointer presses, moves and releases, and checks what
 * follows. A test puts trays or obstacles on cells and usually one tray on the desk, then drags
 * from a tray's screen position to a cell's. Results are read right after the release and again
 * after stepped time, because a cell is taken at release while the landing, the sorting and the
 * notices to the controller come later. Sounds, vibrations and controller calls are read back from
 * what the scene recorded.
 */
#include "content/BoardSceneKit.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"

#include "game/battle_screens/WinTipDialog.h"
#include "game/board/DoubleTrayBottom.h"

namespace game::scenetest {
namespace {

// Desk position of the dragged trays, and so also the place a refused tray must return to.
constexpr glm::vec3 kDeskSlot{0.0f, 0.42f, -5.6f};
// A press a little above the tray's floor, on its collider.
glm::vec3 Grip(const Tray& tray) { return tray.transform().position() + glm::vec3(0.0f, 0.3f, 0.0f); }

// Looks for an exact name anywhere in the list, so it shows that a sound was played, but not when
// or how many times.
bool Played(const std::vector<std::string>& shots, const std::string& name) {
    return std::find(shots.begin(), shots.end(), name) != shots.end();
}

// Follows one drop through its whole run. The neighbour at (2, 0) holds five A and one B, the
// dragged tray one A. Landing next to it at (2, 1) lets the sort bring the sixth A across, so the
// neighbour reads AAAAAA, leaves and frees its cell. The waits after the drag add up to 0.25, 0.8,
// 1.6, 1.9 and 4.3 seconds, so changing one of them shifts the checks that come after it.
TEST_F(BoardScene, TrayDraggedFromTheDeskIsPlacedSortedAndClearedWithSoundsAndTip) {
    // Held by a Ref because this tray is gone before the test ends; the last check relies on the
    // Ref turning false.
    engine::Ref<Tray> neighbour = Put("AAAAAB", 2, 0);
    Tray* tray = DeskTray("A", kDeskSlot, 4);
    Advance(0.4);

    Drag(ScreenOf(Grip(*tray)), PointerFor(Cell(2, 1).GridPos()));
    EXPECT_EQ(Cell(2, 1).GetTray(), tray) << "the cell is taken at release";
    EXPECT_TRUE(tray->IsBePlaced());
    EXPECT_EQ(haptics->vibrations(), (std::vector<int>{20, 20}));  // picked up, let go
    EXPECT_TRUE(Played(Shots(), "EffectAudio_TrayLeave"));
    EXPECT_TRUE(Played(Shots(), "EffectAudio_TrayPlace"));
    // The cell is already taken, but the desk is told after the landing, so no call is expected
    // yet.
    EXPECT_TRUE(ctrl.Calls("DeskReduce").empty());

    Advance(0.25);
    const auto reduced = ctrl.Calls("DeskReduce");
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_EQ(reduced[0].index, (GridIndex{2, 1}));
    EXPECT_EQ(reduced[0].id, 4);
    EXPECT_LT(glm::distance(tray->transform().position(), Cell(2, 1).GridPos()), 1e-3f);
    EXPECT_TRUE(Played(Shots(), "EffectAudio_MoveAnimal"));
    ASSERT_TRUE(neighbour);
    EXPECT_EQ(testkit::Letters(*neighbour), "AAAAAA");
    EXPECT_TRUE(neighbour->IsLeaving());

    Advance(0.55);  // the full tray's cell is free, its cell flashes and "+1" rises
    EXPECT_EQ(Cell(2, 0).GetTray(), nullptr);
    EXPECT_TRUE(DialogUtil::IsDialogShowing<WinTipDialog>());
    EXPECT_TRUE(Cell(2, 0).effect->activeSelf());
    Advance(0.8);
    EXPECT_FALSE(DialogUtil::IsDialogShowing<WinTipDialog>()) << "the tip closes itself after 0.7 s";
    EXPECT_FALSE(Cell(2, 0).effect->activeSelf());
    Advance(0.3);
    ASSERT_EQ(ctrl.Calls("OnSomeTypeRemove").size(), 1u);
    EXPECT_EQ(ctrl.Calls("OnSomeTypeRemove")[0].kind, DrinkType::Udon);
    Advance(2.4);
    EXPECT_FALSE(neighbour) << "gone once it has flown away";
}

struct HomeCase {
    const char* what;
    const char* obstacle;  // or null: another tray stands there
};

class ReleaseSendsHome : public BoardScene, public testing::WithParamInterface<HomeCase> {};

// A refused drop gives its sound at release, and the flight home has 0.6 s to finish. The desk
// gets no notice, as the tray never left it for a cell.
TEST_P(ReleaseSendsHome, OverACellThatTakesNoTray) {
    if (GetParam().obstacle)
        PutObstacle(GetParam().obstacle, 3, 2);
    else
        Put("BC", 3, 2);
    Tray* tray = DeskTray("A", kDeskSlot, 1);
    Advance(0.4);
    Drag(ScreenOf(Grip(*tray)), PointerFor(Cell(3, 2).GridPos()));
    EXPECT_FALSE(tray->IsBePlaced());
    // Not compared with null, because in the Occupied case the cell still holds the BC tray.
    EXPECT_NE(Cell(3, 2).GetTray(), tray);
    EXPECT_TRUE(Played(Shots(), "EffectAudio_TrayUnPlace"));
    EXPECT_FALSE(Played(Shots(), "EffectAudio_TrayPlace"));
    Advance(0.6);
    EXPECT_LT(glm::distance(tray->transform().position(), kDeskSlot), 1e-3f) << "back on the desk";
    EXPECT_TRUE(ctrl.Calls("DeskReduce").empty());
}

// The lambda makes `what` the suffix of the test's name, so each value must be unique and valid
// inside a test name.
INSTANTIATE_TEST_SUITE_P(Cells, ReleaseSendsHome,
                         testing::Values(HomeCase{"Box", "Box"}, HomeCase{"LockBox", "LockBox"},
                                         HomeCase{"Occupied", nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BoardScene, GrassTakesATray) {
    PutObstacle("Grass", 1, 3);
    Tray* tray = DeskTray("A", kDeskSlot);
    Advance(0.4);
    Drag(ScreenOf(Grip(*tray)), PointerFor(Cell(1, 3).GridPos()));
    EXPECT_EQ(Cell(1, 3).GetTray(), tray);
}

// Keeps the pointer down across two cells, so both highlights are seen in mid-drag. A lit cell
// grows past 1.09 and takes colors[1]; once the tray moves on, it is back at about 1 with
// colors[0].
TEST_F(BoardScene, HoveringLightsTheCellUnderTheTrayAndOnlyThatOne) {
    Tray* tray = DeskTray("A", kDeskSlot);
    Advance(0.4);
    e.input().PushPointerDown(ScreenOf(Grip(*tray)));
    e.Tick(kFrame);
    EXPECT_TRUE(tray->BeSelect());
    e.input().PushPointerMove(PointerFor(Cell(4, 1).GridPos()));
    // Gives the highlight time to grow before the scale is read.
    Advance(0.3);
    EXPECT_EQ(tray->LastNearGrid(), &Cell(4, 1));
    EXPECT_GT(Cell(4, 1).transform().localScale().x, 1.09f);
    e.input().PushPointerMove(PointerFor(Cell(4, 2).GridPos()));
    Advance(0.3);
    EXPECT_EQ(tray->LastNearGrid(), &Cell(4, 2));
    EXPECT_LT(Cell(4, 1).transform().localScale().x, 1.001f) << "the first cell's highlight is off";
    EXPECT_EQ(Cell(4, 1).Stay()->material().color, Cell(4, 1).colors[0]);
    EXPECT_EQ(Cell(4, 2).Stay()->material().color, Cell(4, 2).colors[1]);
    e.input().PushPointerUp(PointerFor(Cell(4, 2).GridPos()));
    Advance(0.3);
    EXPECT_EQ(Cell(4, 2).Stay()->material().color, Cell(4, 2).colors[0]) << "off once the tray has landed";
}

TEST_F(BoardScene, PressOnAPlacedTrayDoesNothingButTheGuideStillHearsIt) {
    Tray* placed = Put("AB", 1, 1);
    int guide = 0;
    EventManager::Instance().OnAddListener(EventEnum::OnGuide, CallBack<>([&] { ++guide; }));
    // Compared as a count, so sounds played before the drag do not matter.
    const auto shotsBefore = Shots().size();
    Drag(ScreenOf(Grip(*placed)), PointerFor(Cell(1, 2).GridPos()));
    EXPECT_EQ(Cell(1, 1).GetTray(), placed);
    EXPECT_EQ(Shots().size(), shotsBefore);
    EXPECT_TRUE(haptics->vibrations().empty());
    EXPECT_EQ(guide, 2);  // press and release
}

// Puts a carrier with two trays on the desk, one 0.71 to each side of its centre on z, so the
// halves are 1.42 apart. UpperOver aims the centre 0.71 below the cell on z, which brings the
// upper half onto that cell and the lower half over the next row.
class PairScene : public BoardScene {
protected:
    PairScene() {
        carrier = e.assets().Load<engine::ObjectTemplate>("DoubleTrayBottom")->Instantiate()->GetComponent<DoubleTrayBottom>();
        carrier->transform().SetPosition(kDeskSlot);
        upper = DeskTray("AB", kDeskSlot + glm::vec3(0, 0, 0.71f), 0, TrayType::TwoTwo);
        lower = DeskTray("CD", kDeskSlot - glm::vec3(0, 0, 0.71f), 1, TrayType::TwoOne);
        for (Tray* t : {upper, lower}) {
            t->SetParent(&carrier->transform());
            carrier->AddTray(t);
        }
        Advance(0.4);
    }
    // The pointer that carries the upper half over `cell`.
    glm::vec2 UpperOver(const Grid& cell) { return PointerFor(cell.GridPos() - glm::vec3(0.0f, 0.0f, 0.71f)); }

    DoubleTrayBottom* carrier = nullptr;
    Tray* upper = nullptr;
    Tray* lower = nullptr;
};

// With the upper half over row 5 the lower one would need a row 6, so neither half is placed and
// the carrier flies back whole.
TEST_F(PairScene, OverTheLastRowIsRefusedAndFliesHome) {
    engine::Ref<DoubleTrayBottom> held = carrier;
    Drag(ScreenOf(kDeskSlot + glm::vec3(0, 0.3f, 0)), UpperOver(Cell(5, 1)));
    EXPECT_FALSE(upper->IsBePlaced());
    EXPECT_FALSE(lower->IsBePlaced());
    EXPECT_EQ(Cell(5, 1).GetTray(), nullptr);
    Advance(0.6);
    ASSERT_TRUE(held);
    EXPECT_LT(glm::distance(held->transform().position(), kDeskSlot), 1e-3f);
    EXPECT_TRUE(ctrl.Calls("DeskReduce").empty());
}

// One release fills two cells and ends the carrier; the upper half then turns from TwoTwo into a
// tray of type One. The order shows in the DeskReduce calls, where (3, 2) comes before (2, 2).
TEST_F(PairScene, OverRowTwoLandsOnRowsTwoAndThreeLowerHalfFirst) {
    engine::Ref<DoubleTrayBottom> held = carrier;
    Drag(ScreenOf(kDeskSlot + glm::vec3(0, 0.3f, 0)), UpperOver(Cell(2, 2)));
    EXPECT_EQ(Cell(2, 2).GetTray(), upper);
    EXPECT_EQ(Cell(3, 2).GetTray(), lower);
    EXPECT_FALSE(held) << "the carrier is gone";
    EXPECT_EQ(upper->GetTrayType(), TrayType::One);
    Advance(0.45);
    const auto reduced = ctrl.Calls("DeskReduce");
    ASSERT_EQ(reduced.size(), 2u);
    EXPECT_EQ(reduced[0].index, (GridIndex{3, 2}));
    EXPECT_EQ(reduced[1].index, (GridIndex{2, 2}));
    EXPECT_EQ(haptics->vibrations().size(), 2u) << "one tick per half on release";
}

}  // namespace
}  // namespace game::scenetest
