/*
 * Builds the object trees of the battle screen and of a single target icon in code, and registers
 * the builders by name with the asset registry. Each builder creates a root, attaches the
 * component that drives it and fills that component's fields with handles to the children just
 * made. Those fields are the link between layout and game code, so a child that the game must
 * change has to be stored in one. Lists are filled in index order, and code that reads them
 * depends on that order.
 */
#include "content/screens/BattleTemplates.h"

#include "content/screens/PropBarTemplates.h"
#include "content/screens/ScreenStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/data/GameDefine.h"
#include "game/level/Target.h"
#include "game/level/TargetsManager.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LocTerms.h"
#include "game/ui/LocalizedLabel.h"

namespace game::content {

namespace {

using namespace style;
using engine::GameObject;

// Enough nodes for the longest level of the campaign (three rounds) and one more.
constexpr int kNodes = 4;

// Offsets in the top row are measured from the middle of the top edge (anchor 0.5, 1.0), so a
// negative y goes down and the row stays together on a wider screen.
GameObject* BuildBattle(engine::Transform* parent) {
    GameObject* root = GameObject::Create("BattleDialog", parent);
    root->AddComponent<engine::Canvas>();
    auto* d = root->AddComponent<BattleDialog>();
    engine::Transform& t = root->transform();

    AnimatedButton* home = Button(t, "HomeBtn", {0.5f, 1.0f}, {130, 130}, {-440, -90}, kBlue, 65);
    IconImage(home->transform(), Icon::Home, 86, {0, 0});
    home->btnType = BtnType::BackBtn;
    d->homeBtn = R(home);

    engine::Image* levelChip = Panel(t, "Level", {0.5f, 1.0f}, {360, 110}, {-40, -100}, kChip, 55);
    GameObject* levelGo = GameObject::Create("LevelText", &levelChip->transform());
    auto* level = levelGo->AddComponent<LocalizedLabel>();
    level->keys = {std::string(LocTerms::BattleUI::LevelTips)};
    // With no margins the text box follows the chip, so resizing the chip is enough to keep the
    // text centred.
    level->rectTransform().Stretch(0.0f);
    level->SetFontSize(60);
    level->SetColor(kInk);
    level->SetAlignment(engine::TextAnchor::MiddleCenter);
    level->SetRaycastTarget(false);
    d->curLevelText = R(level);

    engine::Image* coins = Panel(t, "Coins", {0.5f, 1.0f}, {300, 100}, {350, -105}, kChip, 50);
    IconImage(coins->transform(), Icon::Coin, 104, {20, 0}, {0.0f, 0.5f});
    d->coinText = R(Label(coins->transform(), "0", 54, kInk, {190, 100}, {50, 0}));

    // Round progress: a track whose width the screen sets, its fill growing from the left,
    // and the nodes spaced 330 apart from the track's left end. The progress and the
    // targets below it stay above the bench's far edge, which the battle camera puts a
    // quarter of the way down a portrait screen.
    engine::Image* track = Panel(t, "Progress", {0.5f, 1.0f}, {990, 26}, {0, -250}, kTrack, 13);
    d->levelProcessImage = R(track);
    // Starts at the track's full 990, so the bar looks complete until its width is set.
    engine::Image* fill = Panel(track->transform(), "Fill", {0.0f, 0.5f}, {990, 26}, {0, 0}, kAccent, 13);
    fill->SetRaycastTarget(false);
    d->levelFillImage = R(fill);
    d->levelProcessSprite = {NodeSprite(0), NodeSprite(1), NodeSprite(2)};
    for (int i = 0; i < kNodes; ++i) {
        // The anchor also serves as the pivot, so taking off 48, half of the node's 96, puts its
        // centre on the step: node 0 at 0, node 1 at 330, node 3 at 990, the right end of a track
        // this wide.
        engine::Image* node = Panel(track->transform(), "Node", {0.0f, 0.5f}, {96, 96}, {i * 330.0f - 48.0f, 0}, kWhite, 0);
        node->SetSprite(NodeSprite(0));
        node->SetRaycastTarget(false);
        // Image and text are added together, so one index means the same node in both lists.
        d->smallLevelImages.push_back(R(node));
        d->smallLevelTexts.push_back(R(Label(node->transform(), "", 44, kWhite)));
    }
    // Shares the track's place below the top edge. Both are left active here, so hiding one of
    // them is up to the dialog, which gets the whole object and not just the text.
    engine::Text* endless = Label(t, "∞", 90, kInk, {300, 120}, {0, -250}, {0.5f, 1.0f});
    d->endLessModeText = R(&endless->gameObject());

    GameObject* panel = GameObject::Create("Targets", &t);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // The track's middle lies at -263 and a node reaches 48 below it, to -311, so the panel starts
    // 5 units under the nodes.
    rect->Place({0.5f, 1.0f}, {900, 150}, {0, -316});
    auto* layout = panel->AddComponent<engine::HorizontalLayoutGroup>();
    // Five targets of 140 with four gaps take 820 of the panel's 900; six would need 990.
    layout->spacing = 30;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* targets = panel->AddComponent<TargetsManager>();
    targets->rectTransform = R(rect);
    d->targetManager = R(targets);

    BuildPropBar(t);
    return root;
}

// The parent is dereferenced at once, so it must not be null.
GameObject* BuildTarget(engine::Transform* parent) {
    engine::Image* bg = Panel(*parent, "Target", {0.5f, 0.5f}, {140, 140}, {0, 0}, kWhite, 0);
    bg->SetSprite(DiscSprite());
    bg->SetRaycastTarget(false);
    auto* target = bg->gameObject().AddComponent<Target>();
    target->bgImg = R(bg);
    engine::Image* icon = Panel(bg->transform(), "Icon", {0.5f, 0.5f}, {110, 110}, {0, 4}, kWhite, 0);
    icon->SetSprite(DiscSprite());
    icon->SetRaycastTarget(false);
    target->iconImg = R(icon);
    engine::Image* badge = Panel(bg->transform(), "Count", {1.0f, 0.0f}, {70, 58}, {6, -4}, kAccent, 29);
    badge->SetRaycastTarget(false);
    target->curNumText = R(Label(badge->transform(), "0", 40, kWhite));
    engine::Image* done = IconImage(bg->transform(), Icon::Check, 90, {0, 0}, {0.5f, 0.5f}, kGreen);
    // The tick is hidden through its object, so showing it means activating that object, not just
    // enabling the image.
    done->gameObject().SetActive(false);
    target->finishImg = R(done);
    return &bg->gameObject();
}

}  // namespace

// Pulls in the prop bar's templates too, so this one call covers the battle screen. Each icon
// maker captures its own copy of the id and can therefore run after the loop has ended.
void RegisterBattleTemplates(engine::AssetRegistry& assets) {
    assets.RegisterTemplate("Dialog/BattleDialog", BuildBattle);
    assets.RegisterTemplate("Target", BuildTarget);
    RegisterPropBarTemplates(assets);
    // The icons the target icons show: the figure kinds' (the animal table's IconId 0 to
    // 7) and the obstacles' a round can ask for (101 box, 102 grass, 103 lock box).
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 101, 102, 103})
        assets.Register<engine::Sprite>(GameDefine::AnimalIconNameBase + std::to_string(id),
                                        [id] { return KindIconSprite(id); });
}

}  // namespace game::content
