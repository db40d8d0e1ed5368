#include "content/screens/PropBarTemplates.h"

#include <memory>

#include "content/screens/ScreenStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/CallBack.h"
#include "game/base/EnumNames.h"
#include "game/battle_screens/UIPropItem.h"
#include "game/battle_screens/UIPropView.h"
#include "game/board/HandleView.h"
#include "game/board/WorkBench.h"
#include "game/level/RocketColView.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LocTerms.h"
#include "game/ui/LocalizedLabel.h"

namespace game::content {

namespace {

using namespace style;
using engine::GameObject;

// Buttons of 190 units, 300 apart, their centres 125 above the bottom edge: under the
// desk on a 9:16 phone, and further under it on taller ones.
constexpr float kButton = 190.0f;
constexpr float kSpacing = 300.0f;
constexpr float kRise = 125.0f;
// The pointer over a new prop: an arrow pointing down at the button, its foot just above
// the button's bottom edge. The desk's trays begin a few units above the bar, so the
// whole bob has to fit on the button.
constexpr float kPointer = 84.0f;
constexpr float kPointerFoot = 6.0f;
static_assert(kPointerFoot + HandleView::kRise + kPointer <= kButton, "the pointer bobs off its button");

GameObject* Group(engine::Transform& parent, const char* name) {
    GameObject* go = GameObject::Create(name, &parent);
    go->AddComponent<engine::RectTransform>()->Stretch(0.0f);
    return go;
}

// One prop button: the picture (greyed while unaffordable), the lock with the level
// that opens it, the owned-count badge and the price chip.
UIPropItem* PropButton(engine::Transform& bar, UIPropView& view, PropType type, Icon icon, float x) {
    AnimatedButton* button = Button(bar, "Prop", {0.5f, 0.0f}, {kButton, kButton}, {x, kRise - kButton / 2}, kCard, 48);
    button->gameObject().SetName(std::string(EnumName(type)));
    engine::Transform& t = button->transform();
    auto* item = button->gameObject().AddComponent<UIPropItem>();
    item->propType = type;

    engine::Image* picture = IconImage(t, icon, 112, {0, 24});
    item->propImg = R(picture);
    item->grayImage = R(picture);

    GameObject* lock = Group(t, "Lock");
    IconImage(lock->transform(), Icon::Lock, 96, {0, 22});
    GameObject* lockLabel = GameObject::Create("LockText", &lock->transform());
    auto* level = lockLabel->AddComponent<LocalizedLabel>();
    level->keys = {std::string(LocTerms::BattleUI::LevelTips)};
    level->rectTransform().Place({0.5f, 0.0f}, {kButton, 56}, {0, 12});
    level->SetFontSize(40);
    level->SetColor(kInk);
    level->SetAlignment(engine::TextAnchor::MiddleCenter);
    level->SetRaycastTarget(false);
    item->lockTran = R(lock);
    item->unlockConditionText = R(level);

    engine::Image* price = Panel(t, "Buy", {0.5f, 0.0f}, {150, 56}, {0, 10}, kAccent, 28);
    price->SetRaycastTarget(false);
    IconImage(price->transform(), Icon::Coin, 50, {8, 0}, {0.0f, 0.5f});
    item->buyTran = R(&price->gameObject());
    item->costText = R(Label(price->transform(), "0", 40, kWhite, {90, 56}, {-8, 0}, {1.0f, 0.5f}));

    engine::Image* own = Panel(t, "Own", {1.0f, 1.0f}, {66, 66}, {12, 12}, kGreen, 33);
    own->SetRaycastTarget(false);
    item->ownTran = R(&own->gameObject());
    item->ownText = R(Label(own->transform(), "0", 40, kWhite));

    const int index = static_cast<int>(type);
    button->onClick().Add(CallBack<>([v = R(&view), index] {
        if (v) v->OnClick(index);
    }));
    return item;
}

GameObject* BuildHandle(engine::Transform* parent) {
    GameObject* root = GameObject::Create("Handle", parent);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->Place({0.5f, kPointerFoot / kButton}, {kPointer, kPointer});
    rect->SetPivot({0.5f, 0.0f});  // the bob rises from the foot
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    IconImage(root->transform(), Icon::Arrow, kPointer, {0, 0}, {0.5f, 0.5f}, kAccent);
    auto* view = root->AddComponent<HandleView>();
    view->canvasGroup = R(group);
    return root;
}

// A flat copy of an icon for the world (sprite renderers take their own sprites).
std::shared_ptr<engine::Sprite> WorldIcon(Icon icon) { return std::make_shared<engine::Sprite>(*IconSprite(icon)); }

// Floats over the bench at the group's height, so seen from the camera it lies further
// away than its own depth: each column's press strip reaches well past the near row to
// cover the whole column on the screen, and its arrow, pointing along the column, shows
// over the near row.
GameObject* BuildArrowGroup(engine::Transform* parent) {
    GameObject* root = GameObject::Create("ArrowGroup", parent);
    const float nearZ = WorkBench::GetPoint({WorkBench::_row - 1, 0}).z - 2.0f;
    const float farZ = WorkBench::GetPoint({0, 0}).z + 0.7f;
    auto arrow = WorldIcon(Icon::Arrow);
    for (int column = 0; column < WorkBench::_column; ++column) {
        GameObject* marker = GameObject::Create("Column" + std::to_string(column), &root->transform());
        marker->transform().SetLocalPosition({WorkBench::GetPoint({0, column}).x, 0.0f, (nearZ + farZ) / 2});
        marker->AddComponent<RocketColView>()->index = column;
        marker->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.05f, farZ - nearZ});

        GameObject* head = GameObject::Create("Arrow", &marker->transform());
        head->transform().SetLocalPosition({0.0f, 0.01f, nearZ + 1.6f - (nearZ + farZ) / 2});
        head->transform().SetEulerAngles({90, 0, 180});
        auto* headSprite = head->AddComponent<engine::SpriteRenderer>(arrow);
        headSprite->SetSize({1.3f, 1.3f});
        headSprite->SetColor(kAccent);
        headSprite->SetSortingOrder(61);
    }
    root->SetActive(false);
    return root;
}

}  // namespace

UIPropView* BuildPropBar(engine::Transform& parent) {
    GameObject* bar = GameObject::Create("PropBar", &parent);
    bar->AddComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {1080, 2 * kRise}, {0, 0});
    auto* view = bar->AddComponent<UIPropView>();
    engine::Transform& t = bar->transform();
    view->list = {R(PropButton(t, *view, PropType::Refresh, Icon::Refresh, -kSpacing)),
                  R(PropButton(t, *view, PropType::OneRemove, Icon::Hammer, 0)),
                  R(PropButton(t, *view, PropType::ColumnRemove, Icon::Rocket, kSpacing))};
    view->restTran = R(&view->list[0]->gameObject());
    view->hammerTran = R(&view->list[1]->gameObject());
    view->rocketTran = R(&view->list[2]->gameObject());
    view->sprites = {IconSprite(Icon::Hammer), IconSprite(Icon::Rocket)};

    // Aiming: the prop being aimed and the way out.
    engine::Image* tip = Panel(t, "Tips", {0.5f, 0.0f}, {150, 150}, {-kSpacing / 2, kRise - 75}, kWhite, 0);
    tip->SetRaycastTarget(false);
    tip->SetSprite(IconSprite(Icon::Hammer));
    tip->gameObject().SetActive(false);
    view->tips = R(tip);
    AnimatedButton* close = Button(t, "Close", {0.5f, 0.0f}, {150, 150}, {kSpacing / 2, kRise - 75}, kRed, 75);
    IconImage(close->transform(), Icon::Close, 90, {0, 0});
    close->onClick().Add(CallBack<>([v = R(view)] {
        if (v) v->OnClick(UIPropView::kClose);
    }));
    close->gameObject().SetActive(false);
    view->closeTran = R(&close->gameObject());
    return view;
}

void RegisterPropBarTemplates(engine::AssetRegistry& assets) {
    assets.RegisterTemplate("ArrowGroup", BuildArrowGroup);
    assets.RegisterTemplate(UIPropItem::kHandleAddress, BuildHandle);
}

}  // namespace game::content
