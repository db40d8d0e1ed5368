/*
 * Builds two pieces of screen furniture in code and registers their builders by name with the
 * asset registry. Each builder makes a root with a canvas of its own, adds the game component that
 * will drive it, creates the children and hands them to that component through its public
 * pointers. The parts that come and go start inactive while the root stays active, so the
 * component is there to switch them on.
 */
#include "content/battle_screens/WinTipTemplates.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_screens/TipManager.h"
#include "game/battle_screens/WinTipDialog.h"
#include "game/ui/ScreenKit.h"

namespace game::content {
namespace {

using engine::GameObject;

constexpr glm::vec4 kInk{0.36f, 0.22f, 0.16f, 1.0f};

// Both roots use the same reference resolution, so sizes below are in its units. The banner's sort
// order, 60, is above the dialog's 40.
engine::Canvas* Screen(GameObject& root, int sortOrder) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(ScreenKit::referenceResolution);
    canvas->SetSortOrder(sortOrder);
    return canvas;
}

// Centred in its parent. A radius of half the shorter side rounds the ends fully: 350 on the 700
// square gives a circle, 70 on the 300 x 140 plate a pill.
engine::Image* Picture(engine::Transform& parent, const char* name, glm::vec2 size, glm::vec4 color, float radius) {
    auto* image = GameObject::Create(name, &parent)->AddComponent<engine::Image>();
    image->rectTransform().Place({0.5f, 0.5f}, size);
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Text* Label(engine::Transform& parent, int size, glm::vec4 color) {
    auto* text = GameObject::Create("Text", &parent)->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

GameObject* BuildWinTipDialog(engine::Transform* parent) {
    GameObject* root = GameObject::Create("WinTipDialog", parent);
    Screen(*root, 40);
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* dialog = root->AddComponent<WinTipDialog>();

    // Behind everything: the turning glow and the white flash of a finished round.
    dialog->bgImg = Picture(root->transform(), "BgImg", {900, 900}, {1.0f, 0.86f, 0.4f, 0.35f}, 120);
    dialog->bgImg->gameObject().SetActive(false);
    dialog->softWhite = Picture(root->transform(), "SoftWhite", {700, 700}, {1.0f, 1.0f, 0.96f, 0.8f}, 350);
    // Starts small: 700 * 0.2 = 140 across, the height of the plate.
    dialog->softWhite->transform().SetLocalScale(glm::vec3(0.2f));
    dialog->softWhite->gameObject().SetActive(false);

    // The glow and the flash are siblings of this group, not children, so hiding or scaling it
    // leaves them alone.
    GameObject* content = GameObject::Create("Content", &root->transform());
    auto* rect = content->AddComponent<engine::RectTransform>();
    rect->Place({0.5f, 0.5f}, {300, 140});
    dialog->content = rect;
    Picture(content->transform(), "Plate", {300, 140}, {1.0f, 1.0f, 1.0f, 0.92f}, 70);
    dialog->tipImage = Picture(content->transform(), "TipImage", {110, 110}, glm::vec4(1.0f), 0);
    // Replaces the centred place Picture gave it. Around the plate's centre the icon spans -125 to
    // -15 and the text below 0 to 140, both inside the plate's half width of 150.
    dialog->tipImage->rectTransform().Place({0.5f, 0.5f}, {110, 110}, {-70, 0});
    dialog->tipText = Label(content->transform(), 72, kInk);
    dialog->tipText->rectTransform().Place({0.5f, 0.5f}, {140, 120}, {70, 0});
    content->SetActive(false);
    return root;
}

GameObject* BuildTipManager(engine::Transform* parent) {
    GameObject* root = GameObject::Create("TipManager", parent);
    Screen(*root, 60);
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* tips = root->AddComponent<TipManager>();

    GameObject* banner = GameObject::Create("Banner", &root->transform());
    auto* plate = banner->AddComponent<engine::Image>();
    plate->rectTransform().Place({0.5f, 0.5f}, {760, 110});
    plate->SetColor({0.18f, 0.14f, 0.2f, 0.86f});
    plate->SetCornerRadius(40);
    auto* group = banner->AddComponent<engine::CanvasGroup>();
    // Touches go through the banner to whatever lies under it.
    group->SetBlocksRaycasts(false);
    auto* layout = banner->AddComponent<engine::VerticalLayoutGroup>();
    // The two 30s leave 760 - 60 = 700 for the line, the width the text is placed with below;
    // change them together.
    layout->padding = {30.0f, 30.0f, TipManager::kPaddingOneLine, TipManager::kPaddingOneLine};
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->controlChildWidth = true;
    engine::Text* text = Label(banner->transform(), 44, glm::vec4(1.0f));
    text->rectTransform().Place({0.5f, 0.5f}, {700, 80});

    tips->textDescrip = text;
    tips->layoutRect = &plate->rectTransform();
    tips->verticalLayoutGroup = layout;
    tips->tipCanvasGroup = group;
    banner->SetActive(false);
    return root;
}

}  // namespace

void RegisterWinTipTemplates(engine::AssetRegistry& assets) {
    // The registered names are what callers load by. The dialog's has a "Dialog/" prefix that its
    // root object's name lacks.
    assets.RegisterTemplate("Dialog/WinTipDialog", BuildWinTipDialog);
    assets.RegisterTemplate("TipManager", BuildTipManager);
}

}  // namespace game::content
