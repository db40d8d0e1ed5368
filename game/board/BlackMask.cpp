/*
 * Shows the mask at a lowered alpha and tweens the overlay back to its stored colour, keeping the
 * tween handles until Close kills them.
 */
#include "game/board/BlackMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void BlackMask::show(MaskType maskType) {
    if (spriteRenderer.empty()) return;
    // A colour of practically zero counts as not yet read. It is taken before SetColor lowers the
    // alpha, so a later show still fades to the full colour: a stored alpha of 0.8 starts at 0.3
    // and ends at 0.8.
    if (glm::dot(originalColor, originalColor) < 1e-10f && spriteRenderer[0]) originalColor = spriteRenderer[0]->color();
    gameObject().SetActive(true);
    if (spriteRenderer.size() > 1 && spriteRenderer[1])
        spriteRenderer[1]->gameObject().SetActive(maskType == MaskType::PropMask);
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    const glm::vec4 start{glm::vec3(originalColor), originalColor.w - 0.5f};
    for (auto& sprite : spriteRenderer) {
        if (!sprite) continue;
        sprite->SetColor(start);
        // Only the overlay fades back in; the other pieces keep the lowered alpha.
        engine::SpriteRenderer* overlay = spriteRenderer[0].Get();
        if (!overlay) continue;
        tweeners.push_back(engine::tween::To<glm::vec4>(
            *overlay, [overlay] { return overlay->color(); }, [overlay](glm::vec4 c) { overlay->SetColor(c); },
            originalColor, kFadeSeconds));
    }
}

void BlackMask::Close() {
    gameObject().SetActive(false);
    for (engine::Tween& t : tweeners) t.Kill();
    tweeners.clear();
}

}  // namespace game
