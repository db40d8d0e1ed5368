/*
 * Builds the dark mask laid over the board and the guide's pointing hand, and registers both
 * builders by name. The mask lives in the world as flat sprites, while the guide is a canvas whose
 * hand is placed in screen layout. Each builder passes the parts that change at run time to its
 * component: the mask's renderers as an ordered list, the hand's rectangle and canvas group as two
 * handles.
 */
#include "content/screens/GuideTemplates.h"

#include "content/screens/ScreenStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/board/BlackMask.h"

namespace game::content {

namespace {

using engine::GameObject;

GameObject* BuildBlackMask(engine::Transform* parent) {
    GameObject* root = GameObject::Create("BlackMask", parent);
    auto* mask = root->AddComponent<BlackMask>();
    // One small white sprite serves both pieces; size and colour come from each renderer, so the
    // texture itself carries no tint.
    auto white = std::make_shared<engine::Sprite>("MaskWhite", engine::Texture::Solid("MaskWhite", 4, 4, {255, 255, 255, 255}));
    struct Piece {
        const char* name;
        glm::vec3 at;
        glm::vec2 size;
        int order;
    };
    // Lying flat just above the bench; the desk piece darkens the tray row as well.
    const Piece pieces[] = {{"Overlay", {0, 0.05f, 0}, {40, 40}, 50}, {"DeskPiece", {0, 0.06f, -5.5f}, {40, 3}, 51}};
    // The order of the pieces fixes their slots in the mask's list: Overlay is 0 and DeskPiece is
    // 1. Swapping them would make code that uses a slot change the wrong piece.
    for (const Piece& p : pieces) {
        GameObject* go = GameObject::Create(p.name, &root->transform());
        go->transform().SetLocalPosition(p.at);
        // Turned a quarter about x, a sprite's height runs along z: the desk piece, 3 high at z
        // -5.5, covers z -7 to -4.
        go->transform().SetEulerAngles({90, 0, 0});
        auto* sprite = go->AddComponent<engine::SpriteRenderer>(white);
        sprite->SetSize(p.size);
        sprite->SetColor({0.08f, 0.05f, 0.03f, 0.62f});
        // The overlay spans z -20 to 20 and so lies under the desk piece too. The higher order,
        // like the extra 0.01 of height, keeps the desk piece on top.
        sprite->SetSortingOrder(p.order);
        mask->spriteRenderer.push_back(engine::Ref<engine::SpriteRenderer>(sprite));
    }
    return root;
}

// The guide over the whole screen: nothing on it takes the pointer, so the trays under
// the hand are pressed as if it were not there. The hand's tip is its pivot.
GameObject* BuildGuide(engine::Transform* parent) {
    GameObject* root = GameObject::Create("GuideDialog", parent);
    root->AddComponent<engine::Canvas>();
    auto* guide = root->AddComponent<GuideDialog>();
    GameObject* area = GameObject::Create("Area", &root->transform());
    // The area fills the canvas and the hand is anchored to its middle, so the hand's positions
    // count from the centre of the screen.
    area->AddComponent<engine::RectTransform>()->Stretch(0.0f);
    GameObject* hand = GameObject::Create("Hand", &area->transform());
    auto* rect = hand->AddComponent<engine::RectTransform>();
    rect->Place({0.5f, 0.5f}, {150, 150});
    rect->SetPivot({0.5f, 0.0f});
    auto* group = hand->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    engine::Image* arrow = style::IconImage(hand->transform(), style::Icon::Arrow, 150, {0, 0}, {0.5f, 0.0f}, style::kAccent);
    arrow->SetRaycastTarget(false);
    // Starts hidden; the handles below point at components of this inactive object, which must be
    // activated before the hand can be seen.
    hand->SetActive(false);
    guide->handle = engine::Ref<engine::RectTransform>(rect);
    guide->handleCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    return root;
}

}  // namespace

void RegisterGuideTemplates(engine::AssetRegistry& assets) {
    assets.RegisterTemplate("BlackMask", BuildBlackMask);
    assets.RegisterTemplate("Dialog/GuideDialog", BuildGuide);
}

}  // namespace game::content
