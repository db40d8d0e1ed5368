/*
 * Builds the start, settings and language dialogs and registers a builder for each. Small helpers
 * make the repeated pieces (chips, round buttons, switch rows, wide buttons), and the dialog
 * builders place them and store the parts in the dialog's fields. No click handler is attached
 * here: buttons reach the game code through those fields and through their button type. The
 * language row is the exception to registration, since its template is handed straight to the
 * language dialog.
 */
#include "content/screens/HallTemplates.h"

#include <memory>

#include "content/screens/ScreenStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LanguageDialog.h"
#include "game/ui/LanguageView.h"
#include "game/ui/LocTerms.h"
#include "game/ui/SettingDialog.h"
#include "game/ui/StartDialog.h"
#include "game/ui/SwitchView.h"

namespace game::content {

namespace {

using namespace style;
using engine::GameObject;

// Every dialog here starts from this root, a named object with its own canvas; the caller adds the
// dialog component and the content.
GameObject* DialogRoot(const char* name, engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<engine::Canvas>();
    return root;
}

// A counter chip of the top bar: an icon on the left and a number.
engine::Text* Chip(engine::Transform& parent, const char* name, Icon icon, glm::vec2 at, float width) {
    engine::Image* chip = Panel(parent, name, {0.5f, 1.0f}, {width, 96}, at, kChip, 48);
    IconImage(chip->transform(), icon, 104, {24, 0}, {0.0f, 0.5f});
    // The number gets the chip's width less 110, which leaves room for the icon: 210 in a chip of
    // 320, 130 in one of 240. A chip of 110 or less would leave it no width.
    return Label(chip->transform(), "0", 56, kInk, {width - 110, 96}, {48, 0});
}

AnimatedButton* RoundIconButton(engine::Transform& parent, const char* name, Icon icon, glm::vec2 anchor, glm::vec2 at,
                                float size, glm::vec4 color) {
    // Half the size as corner radius makes the square a circle; the icon scales along at 0.62, so
    // a button of 132 gets an icon of about 82.
    AnimatedButton* b = Button(parent, name, anchor, {size, size}, at, color, size / 2);
    IconImage(b->transform(), icon, size * 0.62f, {0, 0});
    return b;
}

GameObject* BuildStart(engine::Transform* parent) {
    GameObject* root = DialogRoot("StartDialog", parent);
    auto* d = root->AddComponent<StartDialog>();
    engine::Transform& t = root->transform();

    d->coinText = R(Chip(t, "Coins", Icon::Coin, {-290, -120}, 320));
    d->energyText = R(Chip(t, "Stamina", Icon::Heart, {70, -120}, 240));
    d->settingBtn = R(RoundIconButton(t, "SettingBtn", Icon::Gear, {0.5f, 1.0f}, {400, -120}, 132, kCard));
    d->settingBtn->btnType = BtnType::None;

    TermLabel(t, LocTerms::Loading::GameNane, 112, kInk, {1000, 200}, {0, 520});

    engine::Image* card = Card(t, {760, 440}, {0, 40});
    engine::Transform& c = card->transform();
    TermLabel(c, LocTerms::MainUI::LevelTips, 60, kInkSoft, {500, 100}, {0, 130});
    // The number's box reaches 180 to each side, and the buttons at 260, each 128 wide, begin at
    // 196, so 16 units stay free on both sides.
    d->levelText = R(Label(c, "1", 160, kInk, {360, 200}, {0, -40}));
    d->subLevelBtn = R(RoundIconButton(c, "SubLevelBtn", Icon::Minus, {0.5f, 0.5f}, {-260, -40}, 128, kBlue));
    d->addLevelBtn = R(RoundIconButton(c, "AddLevelBtn", Icon::Plus, {0.5f, 0.5f}, {260, -40}, 128, kBlue));

    AnimatedButton* start = Button(t, "StartBtn", {0.5f, 0.5f}, {600, 190}, {0, -520}, kGreen, 95);
    TermLabel(start->transform(), LocTerms::MainUI::StartBtn, 80, kWhite);
    d->startBtn = R(start);
    return root;
}

// The row carries its own SwitchView, told by the type which setting it stands for, so the
// settings dialog is given no handle to it.
GameObject* BuildSwitchRow(engine::Transform& parent, const char* name, SettingBtnType type, std::string_view term,
                           float y) {
    engine::Image* row = Panel(parent, name, {0.5f, 0.5f}, {700, 130}, {0, y}, kChip, 40);
    engine::Text* label = TermLabel(row->transform(), term, 52, kInk, {420, 120}, {40, 0}, {0.0f, 0.5f});
    // Pivot and alignment both hold the text to the left, so a longer translation grows to the
    // right. The text box runs from 40 to 460 and the switch begins at 480 in the 700 wide row.
    label->rectTransform().SetPivot({0.0f, 0.5f});
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The button's own face is fully transparent. The track and knob drawn on it do not take the
    // pointer, so a press on them goes to the button.
    AnimatedButton* sw = Button(row->transform(), "Switch", {1.0f, 0.5f}, {180, 88}, {-40, 0}, {0, 0, 0, 0}, 44);
    sw->btnType = BtnType::None;
    engine::Image* track = Panel(sw->transform(), "Track", {0.5f, 0.5f}, {180, 88}, {0, 0}, kWhite, 0);
    track->SetType(engine::ImageType::Sliced);
    track->SetRaycastTarget(false);
    // Sits at the right end of the track: a knob of 76 centred at 45 reaches 83 of the half width
    // of 90. The mirrored place on the left is -45.
    engine::Image* knob = Panel(sw->transform(), "Knob", {0.5f, 0.5f}, {76, 76}, {45, 0}, kWhite, 38);
    knob->SetRaycastTarget(false);
    auto* view = row->gameObject().AddComponent<SwitchView>();
    view->settingBtnType = type;
    // The on picture comes first and the off picture second, the same order as the vibration terms
    // below.
    view->switchBgImages = {SwitchTrackSprite(true), SwitchTrackSprite(false)};
    view->switchImage = R(knob);
    view->switchBgImage = R(track);
    view->switchBtn = R(sw);
    // Only this row changes its wording with its state. It needs the Localize component that
    // TermLabel puts on the label, so the label cannot be swapped for a plain one here.
    if (type == SettingBtnType::Vibration) {
        view->stateLabel = R(label->GetComponent<engine::Localize>());
        view->stateTerms = {std::string(LocTerms::SettingUI::VibrationOnTxt), std::string(LocTerms::SettingUI::VibrationOffTxt)};
    }
    return &row->gameObject();
}

AnimatedButton* WideButton(engine::Transform& parent, const char* name, std::string_view term, float y, glm::vec4 color) {
    AnimatedButton* b = Button(parent, name, {0.5f, 0.5f}, {620, 128}, {0, y}, color, 64);
    TermLabel(b->transform(), term, 54, kWhite);
    return b;
}

AnimatedButton* CloseButton(engine::Transform& card, glm::vec2 size) {
    // Centred 30 units in from the card's top right corner, so a button of 110 sticks out by 25 on
    // both sides. For the settings card of 840 by 1080 that is (390, 510).
    AnimatedButton* b = RoundIconButton(card, "CloseBtn", Icon::Close, {0.5f, 0.5f}, size / 2.0f - glm::vec2(30, 30), 110, kRed);
    b->btnType = BtnType::CloseBtn;
    return b;
}

GameObject* BuildSetting(engine::Transform* parent) {
    GameObject* root = DialogRoot("SettingDialog", parent);
    auto* d = root->AddComponent<SettingDialog>();
    Shade(root->transform());
    const glm::vec2 size{840, 1080};
    engine::Image* card = Card(root->transform(), size);
    engine::Transform& c = card->transform();
    IconImage(c, Icon::Gear, 150, {0, 420});
    // Rows step down by 160 and are 130 high, which leaves gaps of 30. The wide buttons keep the
    // same step, and the last one ends at -494, within the card's edge at -540.
    BuildSwitchRow(c, "MusicSwitch", SettingBtnType::Music, LocTerms::SettingUI::MusicTxt, 230);
    BuildSwitchRow(c, "SfxSwitch", SettingBtnType::SFX, LocTerms::SettingUI::SoundFxTxt, 70);
    BuildSwitchRow(c, "VibrationSwitch", SettingBtnType::Vibration, LocTerms::SettingUI::VibrationOnTxt, -90);
    d->privacyBtn = R(WideButton(c, "PrivacyBtn", LocTerms::SettingUI::PaivacyPolicyBtn, -270, kBlue));
    d->languageBtn = R(WideButton(c, "LanguageBtn", LocTerms::SettingUI::LanguageBtn, -430, kAccent));
    d->closeBtn = R(CloseButton(c, size));
    return root;
}

// Builds one entry of the language list. The parent is dereferenced, so it must not be null.
GameObject* BuildLanguageRow(engine::Transform* parent) {
    engine::Image* row = Panel(*parent, "LanguageRow", {0.5f, 1.0f}, {640, 130}, {0, 0}, kChip, 40);
    auto* view = row->gameObject().AddComponent<LanguageView>();
    engine::Image* marker = Panel(row->transform(), "Marker", {0.0f, 0.5f}, {76, 76}, {64, 0}, kWhite, 0);
    marker->SetRaycastTarget(false);
    engine::Text* name = Label(row->transform(), "", 56, kInk, {420, 120}, {176, 0}, {0.0f, 0.5f});
    name->rectTransform().SetPivot({0.0f, 0.5f});
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The button sits on the row's own object, so the whole row can be pressed and not only the
    // marker.
    auto* button = row->gameObject().AddComponent<AnimatedButton>();
    button->btnType = BtnType::None;
    // The selected marker comes first, the unselected one second.
    view->selectImg = {MarkerSprite(true), MarkerSprite(false)};
    view->Image = R(marker);
    view->selectBtn = R(button);
    view->languageText = R(name);
    return &row->gameObject();
}

GameObject* BuildLanguage(engine::Transform* parent) {
    GameObject* root = DialogRoot("LanguageDialog", parent);
    auto* d = root->AddComponent<LanguageDialog>();
    Shade(root->transform());
    const glm::vec2 size{800, 640};
    engine::Image* card = Card(root->transform(), size);
    engine::Transform& c = card->transform();
    TermLabel(c, LocTerms::SettingUI::LanguageTitle, 60, kInk, {620, 110}, {-20, 220});
    GameObject* list = GameObject::Create("Content", &c);
    auto* rect = list->AddComponent<engine::RectTransform>();
    // Two rows of 130 with a gap of 28 take 288 of the 320. A third would need 446 and run past
    // the bottom of the card, so the sizes here must grow with the number of languages.
    rect->Place({0.5f, 0.5f}, {660, 320}, {0, -70});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 28;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    d->content = R(list);
    // The dialog gets the row's builder wrapped as a template and can make as many rows as it
    // needs; the list itself is left empty here.
    d->languageView = std::make_shared<engine::ObjectTemplate>("LanguageRow", BuildLanguageRow);
    d->closeBtn = R(CloseButton(c, size));
    return root;
}

}  // namespace

void RegisterHallTemplates(engine::AssetRegistry& assets) {
    assets.RegisterTemplate("Dialog/StartDialog", BuildStart);
    assets.RegisterTemplate("Dialog/SettingDialog", BuildSetting);
    assets.RegisterTemplate("Dialog/LanguageDialog", BuildLanguage);
}

}  // namespace game::content
