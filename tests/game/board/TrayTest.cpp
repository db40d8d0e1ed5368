/*
 * Builds trays of figures from letter strings, puts them on bench cells and checks how they lay
 * out, fill, empty and leave. The tests drive a simulated clock with Advance, because placing,
 * moving and leaving take effect after delays, and then read the calls that the fixture's
 * controller recorded. A tray is judged when its figures change: six of one kind or no figure at
 * all makes it leave, and its cell, its report and its object then go at different times. Checks
 * made before the first Advance therefore cover what happens at once, and those after it what is
 * delayed.
 */
#include "game/board/Tray.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/BoardTestKit.h"

namespace game {
namespace {

using testkit::BoardTest;
using testkit::Letters;

using TrayTest = BoardTest;

struct FullCase {
    const char* figures;
    bool full;
};

class TrayFullness : public TrayTest, public testing::WithParamInterface<FullCase> {};

// IsLeaving is judged while the tray is being made, so it is read before the clock moves. The
// report to the controller follows 1.5 s later, hence the 1.6 s. AAABBB fills the tray but mixes
// two kinds, and AAAAA is one short, so neither of them leaves.
TEST_P(TrayFullness, OnlySixOfOneKindIsFull) {
    Tray* tray = MakeTray(GetParam().figures);
    EXPECT_EQ(tray->IsLeaving(), GetParam().full);
    Advance(1.6);
    EXPECT_EQ(ctrl.Calls("OnSomeTypeRemove").size(), GetParam().full ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Figures, TrayFullness,
                         testing::Values(FullCase{"AAAAAA", true}, FullCase{"AAABBB", false}, FullCase{"AAAAAB", false},
                                         FullCase{"AAAAA", false}));

// Two orders live side by side. The figure list puts the larger group first, so BAB becomes BBA,
// while the slots follow the kind value, so the single A at list index 2 walks to slot 0 and the
// two B take slots 1 and 2. With equal counts, as in BA, the kind list comes out as AB.
TEST_F(TrayTest, SlotsGoByKindValueWhileListGoesByCount) {
    Tray* tray = MakeTray("BAB");
    EXPECT_EQ(Letters(*tray), "BBA");
    EXPECT_EQ(Letters(tray->DrinkTypes()), "BA");
    EXPECT_EQ(tray->TypeCount(), 2);
    Advance(Tray::kFigureMoveSeconds + kFrame);  // the figures walk to their slots
    const auto& drinks = tray->Drinks();
    auto at = [&](size_t figure, size_t slot) {
        return glm::distance(drinks[figure]->transform().localPosition(), Tray::DrinkPos[slot]) < 1e-4f;
    };
    EXPECT_TRUE(at(2, 0));  // the A
    EXPECT_TRUE(at(0, 1));
    EXPECT_TRUE(at(1, 2));

    EXPECT_EQ(Letters(MakeTray("BA")->DrinkTypes()), "AB");
}

TEST_F(TrayTest, InitLeavesOutWhatNoTrayCanHold) {
    std::vector<std::string> warnings;
    engine::log::Capture capture([&](auto, const std::string& line) { warnings.push_back(line); });
    auto* tray = engine::GameObject::Create("Tray")->AddComponent<Tray>();
    // Of the eight kinds, 101 is dropped as a box, 0 to 5 fill the six places and 6 finds no room.
    // The CreateADrink call below then meets a full tray and gives the third warning. The six
    // figures are all of different kinds, so the tray does not leave as full.
    tray->Init(&ctrl, {}, {0, 1, 101, 2, 3, 4, 5, 6}, 7, TrayType::One);
    EXPECT_EQ(tray->Drinks().size(), Tray::kCapacity);
    EXPECT_EQ(tray->CreateADrink("Udon"), nullptr);
    EXPECT_EQ(warnings.size(), 3u);  // the box kind, the seventh figure, the full tray
    EXPECT_EQ(tray->Id(), 7);
}

// A tray picked up while it still slides onto the desk (a quick player) lands on its
// cell: the slide must not carry it back to the desk afterwards.
TEST_F(TrayTest, ATrayPlacedWhileSlidingInStaysOnItsCell) {
    Tray* tray = MakeTray("AB");
    tray->transform().SetPosition({0.0f, 0.42f, -9.6f});
    engine::tween::Move(tray->transform(), {0.0f, 0.42f, -6.6f}, 1.0);  // the desk's slide-in
    Advance(0.2);
    tray->PlaceOn(Cell(1, 2));
    // The slide would have ended 1.0 s after its start. The clock now reaches 1.7 s, so a slide
    // that was still running would have pulled the tray back to z = -6.6 by the time of the check.
    Advance(1.5);
    EXPECT_LT(glm::distance(tray->transform().position(), Cell(1, 2).GridPos()), 1e-3f);
}

// A full tray keeps its cell for 0.5 s, reports after 1.5 s and is gone after 3.7 s.
TEST_F(TrayTest, FullTrayHoldsCellThenReportsThenGoes) {
    // A Ref turns false once its object is destroyed, which is what the last checks of this test
    // read. A plain pointer could not show it.
    engine::Ref<Tray> tray = Put("AAAAA", 2, 1);
    Tray* center = MakeTray("A", 3);
    center->PlaceOn(Cell(2, 2));
    Advance(0.25);  // DeskReduce: the six A gather on the tray at (2, 1)
    ASSERT_EQ(Letters(*tray), "AAAAAA");
    ASSERT_TRUE(tray->IsLeaving());
    EXPECT_TRUE(center->IsLeaving());  // left empty
    EXPECT_EQ(Cell(2, 2).GetTray(), nullptr);
    // Times are counted from the recorded DeskReduce call, not from the placing, so the part of
    // the 0.25 s that passed after the judgement does not shift them. Each until() turns a moment
    // after the judgement into the time still to go, so the moments must be given in rising order.
    const double judged = ctrl.Calls("DeskReduce").at(0).time;
    auto until = [&](double sinceJudged) { Advance(judged + sinceJudged - engine::Time::time()); };

    until(0.4);
    EXPECT_EQ(Cell(2, 1).GetTray(), tray);
    until(0.6);
    EXPECT_EQ(Cell(2, 1).GetTray(), nullptr);
    EXPECT_TRUE(Cell(2, 1).CanTakeTray());

    until(1.4);
    EXPECT_TRUE(ctrl.Calls("OnSomeTypeRemove").empty());
    until(1.6);
    const auto removed = ctrl.Calls("OnSomeTypeRemove");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].kind, DrinkType::Udon);
    // The clock moves in frames, so the report may come up to one frame away from the exact 1.5 s.
    EXPECT_NEAR(removed[0].time - judged, 1.5, testkit::BoardTest::kFrame);
    const auto opened = ctrl.Calls("OnOpenBox");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].index, (GridIndex{2, 1}));
    EXPECT_EQ(ctrl.calls.back().what, "OnOpenBox");  // after the removal

    until(3.6);
    EXPECT_TRUE(tray);
    until(3.8);
    EXPECT_FALSE(tray);
}

TEST_F(TrayTest, EmptyTrayFreesItsCellAtOnceAndGoesAfterItsShrink) {
    engine::Ref<Tray> tray = Put("AB", 4, 2);
    // Setting the figures does not judge the tray here; InternalSorting does. No time passes
    // before the cell is checked, so the cell has to be free within that call, while the object
    // stays for its shrink and goes between 0.6 s and 0.8 s.
    tray->SetDrinks({});
    tray->InternalSorting();
    EXPECT_EQ(Cell(4, 2).GetTray(), nullptr);
    Advance(0.6);
    EXPECT_TRUE(tray);
    Advance(0.2);
    EXPECT_FALSE(tray);
}

// Cell (0, 0) gets a tray and grass, and its right and lower neighbours get boxes, so a leaving
// tray that wrongly acted on that cell would show up in one of the checks. The 4.0 s outlast the
// 3.7 s that a full tray needs to go.
TEST_F(TrayTest, TrayThatNeverStoodOnTheBenchTouchesNoCellWhenItLeaves) {
    Tray* standing = Put("C", 0, 0);
    auto* grass = PutObstacle(StuffType::Grass, 0, 0, true);
    PutObstacle(StuffType::Box, 0, 1, false);
    PutObstacle(StuffType::Box, 1, 0, false);

    engine::Ref<Tray> empty = MakeTray("");
    engine::Ref<Tray> full = MakeTray("DDDDDD");
    EXPECT_TRUE(empty->IsLeaving());
    EXPECT_TRUE(full->IsLeaving());
    Advance(4.0);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(full);
    EXPECT_EQ(Cell(0, 0).GetTray(), standing);
    EXPECT_EQ(Cell(0, 0).GetStuff(), grass);
    EXPECT_TRUE(hits.empty());
}

TEST_F(TrayTest, FullTrayBreaksGrassUnderItAndHitsBoxesRightLeftBelowAbove) {
    for (GridIndex at : {GridIndex{1, 1}, GridIndex{3, 1}, GridIndex{2, 0}, GridIndex{2, 2}})
        PutObstacle(StuffType::Box, at.row, at.column, false);
    PutObstacle(StuffType::LockBox, 2, 3, false);  // not a neighbour of (2, 1); lock boxes are never hit anyway
    PutObstacle(StuffType::Grass, 2, 1, true);
    Tray* tray = MakeTray("EEEEE");
    tray->PlaceOn(Cell(2, 1));
    // A sixth E joins it (as a hand-out would) and the tray lays out again.
    std::vector<Drink*> six;
    for (const auto& d : tray->Drinks()) six.push_back(d.Get());
    six.push_back(MakeTray("E")->Drinks()[0].Get());
    // The sixth figure comes from another tray, and SetDrinks takes the whole new list at once.
    // InternalSorting then finds six E and strikes the obstacles within the same call, which is
    // why hits can be read without advancing the clock.
    tray->SetDrinks(six);
    tray->InternalSorting();

    // The order is part of the contract: right, left, below, above, and the tray's own cell last.
    EXPECT_EQ(hits, (std::vector<GridIndex>{{2, 2}, {2, 0}, {3, 1}, {1, 1}, {2, 1}}));
    for (GridIndex at : hits) EXPECT_EQ(Cell(at.row, at.column).GetStuff(), nullptr);
    EXPECT_NE(Cell(2, 3).GetStuff(), nullptr);
}

// AKBK is listed as KKAB because the two keys form the largest group. By kind value the A already
// stands in slot 0, so taking the keys out leaves it exactly there. A tray of nothing but keys is
// destroyed within the call and its cell is free at once.
TEST_F(TrayTest, KeyRemovalKeepsOtherSlotsAndStaleKindList) {
    Tray* tray = Put("AKBK", 1, 1);
    ASSERT_EQ(Letters(*tray), "KKAB");
    tray->DestroyKey();
    EXPECT_EQ(Letters(*tray), "AB");
    EXPECT_EQ(Letters(tray->DrinkTypes()), "KAB");  // refreshed by the next layout only
    EXPECT_EQ(tray->Drinks()[0]->transform().localPosition(), Tray::DrinkPos[0]);

    engine::Ref<Tray> keys = Put("KKK", 1, 2);
    keys->DestroyKey();
    EXPECT_FALSE(keys);
    EXPECT_EQ(Cell(1, 2).GetTray(), nullptr);
}

TEST_F(TrayTest, PlacingReportsToTheControllerAfterItsDelay) {
    // The controller only records the reports and does not sort, so the trays stay as they were
    // placed.
    ctrl.sortOnDeskReduce = false;
    Tray* single = MakeTray("A", 1);
    Tray* upper = MakeTray("B", 2, TrayType::TwoTwo);
    Tray* lost = MakeTray("C", 3);
    single->PlaceOn(Cell(5, 0));
    upper->PlaceOn(Cell(4, 3));
    lost->PlaceOn(Cell(0, 0));
    EXPECT_EQ(Cell(5, 0).GetTray(), single);  // the cell is taken at once
    EXPECT_EQ(single->Index(), (GridIndex{5, 0}));
    EXPECT_EQ(single->Drinks()[0]->HomeIndex(), (GridIndex{5, 0}));
    EXPECT_EQ(upper->GetTrayType(), TrayType::One);
    lost->DestroyThis({});

    // The clock is stepped to 0.15, 0.25 and 0.35 s. Nothing has been reported at the first step,
    // the single tray at the second, and the tray placed as TwoTwo only at the third, although its
    // type turned to One as soon as it was placed.
    Advance(0.15);
    EXPECT_TRUE(ctrl.calls.empty());
    Advance(0.1);
    EXPECT_LT(glm::distance(single->transform().position(), Cell(5, 0).GridPos()), 1e-4f);  // settled after 0.2 s
    ASSERT_EQ(ctrl.Calls("DeskReduce").size(), 1u);
    EXPECT_EQ(ctrl.Calls("DeskReduce")[0].index, (GridIndex{5, 0}));
    EXPECT_EQ(ctrl.Calls("DeskReduce")[0].id, 1);
    Advance(0.1);
    const auto reduced = ctrl.Calls("DeskReduce");
    ASSERT_EQ(reduced.size(), 2u);
    EXPECT_EQ(reduced[1].index, (GridIndex{4, 3}));
    EXPECT_EQ(reduced[1].id, 2);
    Advance(1.0);
    // The tray destroyed before its report is reported lost, at its time, from its cell.
    EXPECT_EQ(ctrl.Calls("DeskReduce").size(), 2u);
    const auto lostCalls = ctrl.Calls("DeskTrayLost");
    ASSERT_EQ(lostCalls.size(), 1u);
    EXPECT_EQ(lostCalls[0].id, 3);
    EXPECT_NEAR(lostCalls[0].time, reduced[0].time, 1e-9);
}

// A tray on its way out keeps its group: placing next to it neither sorts it again nor
// reports its group twice.
TEST_F(TrayTest, LeavingTrayTakesNoPartInLaterSorting) {
    Tray* full = Put("AAAAA", 2, 1);
    MakeTray("A")->PlaceOn(Cell(2, 2));
    Advance(0.25);
    ASSERT_TRUE(full->IsLeaving());

    // The new tray stands right below the leaving one and shares the kind A with it. If the
    // leaving tray still took part in sorting, the A would change trays and both letter strings
    // would differ.
    Tray* next = MakeTray("AB");
    next->PlaceOn(Cell(3, 1));
    Advance(0.25);
    EXPECT_EQ(Letters(*full), "AAAAAA");
    EXPECT_EQ(Letters(*next), "AB");
    full->DestroyKey();
    EXPECT_EQ(Letters(*full), "AAAAAA");
    Advance(4.0);
    EXPECT_EQ(ctrl.Calls("OnSomeTypeRemove").size(), 1u);
}

TEST_F(TrayTest, StruckTrayFreesItsCell) {
    engine::Ref<Tray> tray = Put("AB", 3, 3);
    Cell(3, 3).DestroyTray();
    EXPECT_FALSE(tray);
    EXPECT_EQ(Cell(3, 3).GetTray(), nullptr);
    // GridIsNull is true for a taken cell, so false means that the cell is free.
    EXPECT_FALSE(Cell(3, 3).GridIsNull());
    Cell(3, 3).DestroyTray();  // nothing left to strike
}

TEST_F(TrayTest, SetParentKeepsWorldPlaceButCentresInX) {
    auto* carrier = engine::GameObject::Create("Carrier");
    carrier->transform().SetPosition({1.0f, 0.0f, 2.0f});
    Tray* tray = MakeTray("A");
    tray->transform().SetPosition({3.0f, 1.0f, 5.0f});
    tray->SetParent(&carrier->transform());
    // The world offset from the carrier is (3-1, 1-0, 5-2) = (2, 1, 3). SetParent keeps y and z of
    // it and sets x to 0.
    EXPECT_EQ(tray->transform().localPosition(), (glm::vec3{0.0f, 1.0f, 3.0f}));
}

TEST_F(TrayTest, LowerHalfOfAPairLaysOutAgainWhenThePairHasLanded) {
    Tray* lower = MakeTray("BA", 0, TrayType::TwoOne);
    Tray* upper = MakeTray("BA", 1, TrayType::TwoTwo);
    Advance(Tray::kFigureMoveSeconds + kFrame);
    // All figures are moved far off their slots, so a new layout shows as a figure coming back.
    // Only the TwoOne tray answers the broadcast; the figures of the TwoTwo tray stay exactly
    // where they were put.
    for (Tray* t : {lower, upper})
        for (const auto& d : t->Drinks()) d->transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    EventManager::Instance().BroadCast(EventEnum::OnTwoTrayFinish);
    Advance(Tray::kFigureMoveSeconds + kFrame);
    EXPECT_LT(glm::distance(lower->Drinks()[0]->transform().localPosition(), Tray::DrinkPos[0]), 1e-4f);
    EXPECT_EQ(upper->Drinks()[0]->transform().localPosition(), (glm::vec3{9.0f, 9.0f, 9.0f}));
}

}  // namespace
}  // namespace game
