/*
 * Builds the three dialogs that can close a level: the result, the question before leaving and the
 * offer to revive. The result dialog is one tree for both outcomes, holding a victory panel and a
 * defeat panel together with texts and pictures that come in pairs. In the result and revive
 * dialogs the buttons call the dialog's methods through handlers attached here, whereas the exit
 * dialog receives its buttons in fields. Paired lists put victory first and defeat second.
 */
#include "content/screens/LevelEndTemplates.h"

#include <string>

#include "content/screens/ScreenStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/battle_screens/ReviveDialog.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LocTerms.h"
#include "game/ui/LocalizedText.h"

namespace game::content {

namespace {

using namespace style;
using engine::GameObject;

// A label filled by code from one of its terms: [victory term, defeat term].
engine::Text* TwoTermLabel(engine::Transform& parent, std::string_view winTerm, std::string_view loseTerm, int fontSize,
                           glm::vec4 color, glm::vec2 size = {0, 0}, glm::vec2 at = {0, 0}) {
    engine::Text* label = Label(parent, "", fontSize, color, size, at);
    auto* loc = label->gameObject().AddComponent<LocalizedText>();
    // The label stays empty until one of the two keys is chosen, and that choice goes by position,
    // so the order of the arguments matters.
    loc->keys = {std::string(winTerm), std::string(loseTerm)};
    return label;
}

GameObject* BuildGameEnd(engine::Transform* parent) {
    GameObject* root = GameObject::Create("GameEndDialog", parent);
    root->AddComponent<engine::Canvas>();
    auto* d = root->AddComponent<GameEndDialog>();
    engine::Transform& t = root->transform();
    Shade(t);

    // Has the same place and sizes as the coin chip of the hall's start screen, so a change to one
    // needs the other to follow if the counter is to stay put between screens.
    engine::Image* chip = Panel(t, "Coins", {0.5f, 1.0f}, {320, 96}, {-290, -120}, kChip, 48);
    IconImage(chip->transform(), Icon::Coin, 104, {24, 0}, {0.0f, 0.5f});
    d->coinText = R(Label(chip->transform(), "0", 56, kInk, {210, 96}, {48, 0}));

    const glm::vec2 size{860, 900};
    engine::Image* card = Card(t, size, {0, 20});
    engine::Transform& c = card->transform();

    // Centred at 430 on a card whose top edge is at 450, the banner of 190 rises 75 above the
    // card.
    engine::Image* banner = Panel(c, "Banner", {0.5f, 0.5f}, {780, 190}, {0, 430}, kWhite, 0);
    banner->SetType(engine::ImageType::Sliced);
    d->tabImage = R(banner);
    // Same order as the keys of the label on the banner, so one index picks a matching picture and
    // title.
    d->sprites = {BannerSprite(true), BannerSprite(false)};
    d->tabText = R(TwoTermLabel(banner->transform(), LocTerms::ContinueUI::VictoryTips, LocTerms::ContinueUI::DefeatTips,
                                68, kWhite, {740, 150}, {0, 8}));

    // The victory and defeat panels fill the same rectangle and both are left active, so the
    // dialog has to hide one of them or they overlap.
    GameObject* victory = GameObject::Create("Victory", &c);
    victory->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {760, 420}, {0, 90});
    IconImage(victory->transform(), Icon::Star, 150, {-190, 110});
    IconImage(victory->transform(), Icon::Star, 190, {0, 140});
    IconImage(victory->transform(), Icon::Star, 150, {190, 110});
    engine::Image* reward = Panel(victory->transform(), "Reward", {0.5f, 0.5f}, {360, 120}, {0, -100}, kChip, 60);
    IconImage(reward->transform(), Icon::Coin, 110, {20, 0}, {0.0f, 0.5f});
    // The reward of this level, kept apart from coinText, which is the counter at the top.
    d->coinNum = R(Label(reward->transform(), "", 64, kInk, {220, 120}, {50, 0}));
    d->victoryTran = R(victory);

    GameObject* lose = GameObject::Create("Defeat", &c);
    lose->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {760, 420}, {0, 90});
    IconImage(lose->transform(), Icon::Heart, 220, {0, 90});
    engine::Image* cost = Panel(lose->transform(), "Cost", {0.5f, 0.5f}, {300, 120}, {0, -100}, kChip, 60);
    d->subEnergy = R(Label(cost->transform(), "", 64, kRed));
    d->loseTran = R(lose);

    // One button serves both outcomes: its label has a term for each, and OnClickBtn is called
    // either way, so telling them apart is left to the dialog.
    AnimatedButton* main = Button(c, "MainBtn", {0.5f, 0.5f}, {600, 170}, {0, -200}, kGreen, 85);
    d->btnText = R(TwoTermLabel(main->transform(), LocTerms::ContinueUI::NextBtn, LocTerms::ContinueUI::TryAgainBtn, 68, kWhite));
    // The handler captures a handle and not the bare pointer, and tests it first, so a click does
    // nothing once the handle is empty.
    main->onClick().Add(CallBack<>([dlg = R(d)] {
        if (dlg) dlg->OnClickBtn();
    }));
    // Fills the space left under the main button: that one ends at -285, this one runs from -300
    // to -440, and the card ends at -450.
    AnimatedButton* home = Button(c, "HomeBtn", {0.5f, 0.5f}, {140, 140}, {0, -370}, kBlue, 70);
    IconImage(home->transform(), Icon::Home, 92, {0, 0});
    home->btnType = BtnType::BackBtn;
    home->onClick().Add(CallBack<>([dlg = R(d)] {
        if (dlg) dlg->OnClickHome();
    }));
    return root;
}

// The two choices carry icons without words, so they need no translation. The arrangement favours
// staying: green with a tick keeps the player in the level, blue with a house leaves it.
GameObject* BuildExit(engine::Transform* parent) {
    GameObject* root = GameObject::Create("ExitGameDialog", parent);
    root->AddComponent<engine::Canvas>();
    auto* d = root->AddComponent<ExitGameDialog>();
    engine::Transform& t = root->transform();
    Shade(t);
    const glm::vec2 size{760, 640};
    engine::Image* card = Card(t, size);
    engine::Transform& c = card->transform();
    // Leaving costs one stamina: the heart with its -1 says so in any language.
    IconImage(c, Icon::Heart, 200, {-70, 150});
    // Fixed text that no field refers to, so a change in the price of leaving has to be made here
    // by hand.
    Label(c, "-1", 96, kRed, {200, 160}, {120, 150});

    AnimatedButton* exit = Button(c, "ExitBtn", {0.5f, 0.5f}, {280, 170}, {-170, -150}, kBlue, 85);
    IconImage(exit->transform(), Icon::Home, 110, {0, 0});
    exit->btnType = BtnType::BackBtn;
    d->exitBtn = R(exit);
    AnimatedButton* stay = Button(c, "CloseBtn", {0.5f, 0.5f}, {280, 170}, {170, -150}, kGreen, 85);
    IconImage(stay->transform(), Icon::Check, 110, {0, 0});
    // The tick closes only this dialog, hence the close type, while the exit button carries the
    // back type.
    stay->btnType = BtnType::CloseBtn;
    d->closeBtn = R(stay);
    return root;
}

GameObject* BuildRevive(engine::Transform* parent) {
    GameObject* root = GameObject::Create("ReviveDialog", parent);
    root->AddComponent<engine::Canvas>();
    auto* d = root->AddComponent<ReviveDialog>();
    engine::Transform& t = root->transform();
    Shade(t);

    engine::Image* coins = Panel(t, "Coins", {0.5f, 1.0f}, {320, 96}, {-290, -120}, kChip, 48);
    IconImage(coins->transform(), Icon::Coin, 104, {24, 0}, {0.0f, 0.5f});
    d->coinText = R(Label(coins->transform(), "0", 56, kInk, {210, 96}, {48, 0}));
    engine::Image* power = Panel(t, "Stamina", {0.5f, 1.0f}, {240, 96}, {70, -120}, kChip, 48);
    IconImage(power->transform(), Icon::Heart, 104, {24, 0}, {0.0f, 0.5f});
    // Sized like the hall's stamina chip: 240 wide with 130 for the number, the same 110 less as
    // in the coin chip.
    d->powerText = R(Label(power->transform(), "0", 56, kInk, {130, 96}, {48, 0}));

    const glm::vec2 size{860, 680};
    engine::Image* card = Card(t, size, {0, 20});
    engine::Transform& c = card->transform();
    engine::Text* tips = TermLabel(c, LocTerms::ContinueUI::ReviveTips, 54, kInk, {720, 280}, {0, 120});
    tips->SetLineSpacing(1.15f);

    // The button holds two lines, the wording at 36 above its middle and the coin with the price
    // at 42 below it, so its height of 190 cannot shrink much.
    AnimatedButton* revive = Button(c, "ReviveBtn", {0.5f, 0.5f}, {600, 190}, {0, -180}, kGreen, 95);
    TermLabel(revive->transform(), LocTerms::ContinueUI::PurchaseBtn, 64, kWhite, {560, 90}, {0, 36});
    IconImage(revive->transform(), Icon::Coin, 64, {-50, -42});
    // The price is stored in a field, so the dialog can replace the figure; the text alone does
    // not set what is charged.
    d->reviveCostText = R(Label(revive->transform(), "500", 52, kWhite, {140, 70}, {40, -42}));
    revive->onClick().Add(CallBack<>([dlg = R(d)] {
        if (dlg) dlg->OnClickReviveBtn();
    }));

    // Placed from the card's size, at (400, 310) for 860 by 680, so it follows the corner when the
    // card is resized.
    AnimatedButton* decline = Button(c, "CloseBtn", {0.5f, 0.5f}, {110, 110}, size / 2.0f - glm::vec2(30, 30), kRed, 55);
    IconImage(decline->transform(), Icon::Close, 68, {0, 0});
    // Declining has both a button type and a handler of its own, so a change to how this button
    // closes the dialog has to consider both.
    decline->btnType = BtnType::CloseBtn;
    decline->onClick().Add(CallBack<>([dlg = R(d)] {
        if (dlg) dlg->OnClickCloseBtn();
    }));
    return root;
}

}  // namespace

// Hands over the builder functions without calling them; the names are the keys by which the
// dialogs are requested, so they must match those used by the callers.
void RegisterLevelEndTemplates(engine::AssetRegistry& assets) {
    assets.RegisterTemplate("Dialog/GameEndDialog", BuildGameEnd);
    assets.RegisterTemplate("Dialog/ExitGameDialog", BuildExit);
    assets.RegisterTemplate("Dialog/ReviveDialog", BuildRevive);
}

}  // namespace game::content
