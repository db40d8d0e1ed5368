#pragma once
// A tray of up to six figures. It is made on the desk with its figures, placed on a cell
// by the player, and from then on swaps figures with its neighbours whenever a tray lands
// next to it. After every change it lays its figures out again: slots filled by kind
// value, its list and kind list ordered most numerous kind first.
//
// A tray that ends with six figures of one kind leaves full: it breaks the boxes next to
// it and the grass under it, keeps its cell for 0.5 s, reports the cleared group to its
// controller 1.5 s after the judgement and is gone 3.7 s after it. The report belongs to
// the cell the group was judged on, so a prop striking the tray meanwhile does not lose
// the clear. A tray left with no
// figure leaves empty: its cell is free at once and the tray is gone 0.7 s later. Once
// leaving, a tray takes no further part in sorting or key removal, so a cleared group is
// judged and reported exactly once. A tray that was never placed touches no cell when it
// leaves.
//
// While active it leaves with the level (OnBackHome, OnNextLevel), and the lower half of
// a pair lays out its figures again when the pair has landed (OnTwoTrayFinish).
//
// The player carries a single tray with the pointer: pressed on the desk it lights up,
// held it floats over the board, leans with its speed and lights the cell it would land
// on, released it settles on that cell (and the controller sorts 0.2 s later) or flies
// home. A pair's halves are carried by their DoubleTrayBottom, which calls the same
// steps. With the game in developer mode the keys F, E and P run the full exit, the
// empty exit and the revive.
#include <array>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/board/DragTilt.h"
#include "game/board/Drink.h"
#include "game/board/StuffBase.h"
#include "game/board/TrayType.h"

namespace game {

class Grid;
class IBoardController;
}  // namespace game

namespace engine {
class Animator;
class Camera;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class Tray : public StuffBase {
public:
    static constexpr std::size_t kCapacity = 6;
    // Local positions of the six figure slots: front row left to right, then back row.
    // The player looks along +z, so the front row (the one a tray of three fills) is the
    // one at -z, nearest the camera.
    static constexpr std::array<glm::vec3, kCapacity> DrinkPos{{
        {-0.66f, 0.2f, -0.33f},
        {0.0f, 0.2f, -0.33f},
        {0.66f, 0.2f, -0.33f},
        {-0.66f, 0.2f, 0.33f},
        {0.0f, 0.2f, 0.33f},
        {0.66f, 0.2f, 0.33f},
    }};
    // Exit timing, in game seconds.
    static constexpr double kFullExitHoldSeconds = 0.5;      // cell stays taken
    static constexpr double kFullExitSequenceSeconds = 3.2;  // then the tray flies off
    static constexpr double kClearReportSeconds = 1.5;       // judgement to report
    static constexpr double kEmptyExitSeconds = 0.7;
    // Release to the controller's DeskReduce.
    static constexpr double kPlaceReportSeconds = 0.2;
    static constexpr double kPlaceReportSecondsTwoTwo = 0.3;
    static constexpr double kFigureMoveSeconds = 0.3;
    static constexpr double kSettleSeconds = 0.2;  // release to standing on the cell
    static constexpr double kHomeSeconds = 0.5;    // release to back on the desk
    static constexpr glm::vec3 kSelectOffset{0.0f, 1.5f, 1.0f};  // lift above the pointer's ground point
    static constexpr int kHapticMilliseconds = 20;

    // Set with the tray's template.
    float angle = 25.0f;  // tilt of a new figure about x, degrees
    engine::Ref<engine::GameObject> packBox;  // the lid box shown when the tray leaves full
    engine::Ref<engine::Animator> boxAnimator;
    std::vector<engine::Ref<engine::MeshRenderer>> outlines;  // lit while picked up
    engine::Ref<engine::GameObject> rayPoint;  // looks down for a cell from here

    using StuffBase::Init;
    // Called once by the desk after creating the tray: stores its controller, desk place,
    // desk id and type, creates one figure per kind value in order (at most six; further
    // values and values that are no figure kind are left out with a warning) and lays
    // them out.
    void Init(IBoardController* ctrl, const glm::vec3& oriPos, const std::vector<int>& drinkTypesWaitToCreat, int id,
              TrayType trayType);
    // Creates one figure of the kind named `drinkName` in the next free slot; null (with a
    // warning) for a name that is no figure kind or a full tray.
    Drink* CreateADrink(std::string_view drinkName);

    // Lays the tray out after its contents changed (see the class comment).
    void InternalSorting();
    void MoveDrink();
    void SortDrink();
    void JudgeDestroy();
    void JudgeObstacle();
    // The obstacles in the neighbouring cells, right, left, below, above.
    std::vector<StuffBase*> GetAdjacentTrays() const;

    // The two exits; each runs once, later calls do nothing.
    void OnFullTrayDestroyAnim();
    void OnEmptyTrayDestroyAnim();

    // Takes every key figure away; a tray left without figures is destroyed.
    void DestroyKey();

    // The model half of landing on `grid`: the tray takes the cell at once, stands on it,
    // becomes a placed single tray, and after 0.2 s (0.3 s for a TwoTwo half) tells its
    // controller that desk tray `Id` now stands on its cell. The cell carries that report:
    // a tray a prop strikes before then is reported lost instead, so the desk still
    // counts it off.
    void PlaceOn(Grid& grid);

    // Pointer input on the tray's collider (a pair's halves get theirs from the carrier).
    void OnPointerPressed() override;
    void OnPointerHeld() override;
    void OnPointerReleased() override;
    // Picks the tray up when the press at `pos` (screen) lands on the tray itself and it
    // is not placed yet.
    void OnClickDown(glm::vec2 pos);
    // Carries the tray to the drag surface under `pos` (when isEffect) and finds the
    // cell it would land on: below its ray point when index.row < 0, else next to the
    // partner's cell `index`. Returns that cell's index, or (-1, -1).
    GridIndex OnClickDrag(glm::vec2 pos, GridIndex index, bool isEffect);
    void CheckGrid(GridIndex index);
    // Lands on the cell found last, or (isReturnOrigin) flies home to the desk.
    void OnCLickUp(bool isReturnOrigin);
    // Picked up as half of a pair.
    void DoubleTrayDown();
    void OnDragEffect();
    glm::vec3 RayPoint() const;
    Grid* LastNearGrid() const { return lastNearGrid_.Get(); }
    // Forgets the cell found last, turning its highlight off.
    void ClearLastNearGrid() { SetLastNearGrid(nullptr); }
    bool BeSelect() const { return beSelect_; }

    void HighLightTray();
    void RemoveHighLightTray();

    // Re-parents keeping the world position, then centres the tray in x under its parent.
    void SetParent(engine::Transform* parent);

    // Destroys the tray's object with its figures at once; `callback` is not used.
    void DestroyThis(std::function<void()> callback) override;
    void OnBackHome();
    void OnTwoTrayFinish();

    // Contents. Classify replaces the whole list; destroyed figures read as absent.
    const std::vector<engine::Ref<Drink>>& Drinks() const { return drinks_; }
    void SetDrinks(std::vector<Drink*> drinks);
    const std::vector<DrinkType>& DrinkTypes() const { return drinkTypes_; }
    int TypeCount() const { return typeCount_; }

    int Id() const { return id_; }
    TrayType GetTrayType() const { return trayType_; }
    IBoardController* Controller() const { return ctrl_; }
    const glm::vec3& OriPos() const { return oriPos_; }
    bool IsBePlaced() const { return isBePlaced_; }
    // True once an exit has begun.
    bool IsLeaving() const { return isLeaving_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void LeaveLevel() override { OnBackHome(); }

private:
    // The cell this tray stands on, when it stands on one.
    Grid* PlacedCell() const;
    // Empties the tray slot of its cell, if it is this tray's.
    void LeaveCell();
    void DropDestroyedDrinks();
    engine::Task<void> FullExit();
    engine::Task<void> EmptyExit();
    void SetLastNearGrid(Grid* grid);
    void SetSwaying(bool on);
    void ShowClearTip();

    std::vector<engine::Ref<Drink>> drinks_;
    std::vector<DrinkType> drinkTypes_;
    int typeCount_ = 0;
    int id_ = 0;
    TrayType trayType_ = TrayType::One;
    IBoardController* ctrl_ = nullptr;
    glm::vec3 oriPos_{0.0f};
    bool isBePlaced_ = false;
    bool isLeaving_ = false;
    bool beSelect_ = false;
    engine::Ref<Grid> lastNearGrid_;
    DragTilt tilt_;
};

}  // namespace game
