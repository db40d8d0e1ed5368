/*
 * Plays one of three short animations, chosen by the context's tipType, and closes the dialog from
 * the animation's completion callback. The two smoke variants share one path: SmokeInit filters
 * out the "nowhere" point, SpawnSmoke loads, colours and places the effect, and a move callback
 * given by the caller starts the flight. The context supplies the start point, the target and the
 * animal, so Show closes at once without one.
 */
#include "game/battle_screens/WinTipDialog.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/board/BoardSceneKit.h"
#include "game/data/DrinkType.h"
#include "game/board/EffectBase.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/assets/AssetLoader.h"
#include "game/assets/InstInstance.h"

namespace game {

void WinTipDialog::Show() {
    Dialog<WinTipDialogCtx>::Show();
    if (!dialogContext) {
        Close();
        return;
    }
    switch (dialogContext->tipType) {
        case TipType::Eliminate: EliminateTip(); break;
        case TipType::RoundFinish: RoundFinish(); break;
        case TipType::OpenBox: LockBoxSmokeEffect(dialogContext->target, [this] { Close(); }); break;
    }
}

void WinTipDialog::EliminateTip() {
    const WinTipDialogCtx& ctx = *dialogContext;
    if (content) content->gameObject().SetActive(true);
    if (engine::Camera* camera = BoardSceneKit::MainCamera()) screenPoint = camera->WorldToScreenPoint(ctx.origin);
    SmokeFlyAction fly = [this](glm::vec3 point, std::function<void()> action) { SmokeEffect(point, std::move(action)); };
    // The dialog does not know where the animal's target icon is. It hands out `fly`, and the
    // listener that does know calls it with the point.
    EventManager::Instance().BroadCast(EventEnum::OnSmokeFly, fly, static_cast<DrinkType>(ctx.iconId));
    if (!content) {
        Close();
        return;
    }
    if (engine::RectTransform* parent = content->parentRect()) {
        // The anchored position counts from the content's anchor point in its parent's
        // rectangle (the centre of the screen for a full-screen dialog).
        const engine::UiRect area = parent->rect();
        // For a parent rectangle from (-540, -960) with size (1080, 1920), centre anchors give (0,
        // 0) and the local point is used unchanged. Anchors at the lower left give (-540, -960),
        // and subtracting that makes the position count from that corner.
        const glm::vec2 anchorPoint = area.min + content->anchorMin() * area.size;
        content->SetAnchoredPosition(parent->ScreenToLocal(glm::vec2(screenPoint)) - anchorPoint);
    }
    if (tipImage) {
        const AnimalConfigData* animal = ConfigManager::Instance().GetAnimalData(ctx.iconId);
        // Without config data for the animal, its id itself serves as the icon number.
        const int icon = animal ? animal->IconId : ctx.iconId;
        tipImage->SetSprite(AssetLoader::Instance().GetSprite(GameDefine::AnimalIconNameBase + std::to_string(icon)));
    }
    if (tipText) tipText->SetText(ctx.tipText);
    // Read after the content has been placed over the tray, so the rise starts from there: y =
    // -200 ends at 100. The end of this tween closes the dialog.
    const float endY = content->anchoredPosition().y + kRiseHeight;
    engine::tween::AnchorPosY(*content, endY, kRiseSeconds).OnComplete([this] { Close(); });
}

void WinTipDialog::SmokeEffect(glm::vec3 point, std::function<void()> action) {
    // `action` travels inside the move callback, so it runs when the smoke arrives and not when it
    // is spawned.
    SmokeInit(point, nullptr, [point, action = std::move(action)](engine::Transform& effect) {
        engine::tween::Move(effect, point, kSmokeSeconds).OnComplete([action] {
            if (action) action();
        });
    });
}

void WinTipDialog::LockBoxSmokeEffect(glm::vec3 point, std::function<void()> action) {
    const glm::vec3 t = dialogContext ? dialogContext->target + glm::vec3(0.0f, 1.0f, 0.0f) : point;
    SmokeInit(point, nullptr, [t, action = std::move(action)](engine::Transform& effect) {
        // SpawnSmoke has already placed the effect 2 above the origin. From origin (0, 0, 0) to
        // target (4, 0, 6), p is (0, 2, 0), and the path runs through (0, 3, 0) and the top of the
        // arc (2, 4, 3) to (4, 1, 6), 1 above the target.
        const glm::vec3 p = effect.position();
        const glm::vec3 lifted = p + glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 mid{(lifted.x + t.x) * 0.5f, p.y + 2.0f, (lifted.z + t.z) * 0.5f};
        const std::vector<glm::vec3> path{lifted, mid, t};
        for (const glm::vec3& q : path) engine::log::Info("smoke path point ({}, {}, {})", q.x, q.y, q.z);
        engine::tween::Path(effect, path, kSmokeSeconds).OnComplete([action] {
            if (action) action();
        });
    });
}

void WinTipDialog::SmokeInit(glm::vec3 point, std::function<void()> action,
                             std::function<void(engine::Transform&)> moveCallback) {
    const glm::vec3 d = point - kNoPoint;
    // Compares squared lengths, so a point within 0.00001 of kNoPoint counts as "nowhere".
    if (glm::dot(d, d) < 1e-10f) return;
    SpawnSmoke(point, std::move(action), std::move(moveCallback)).Forget(*this);
}

engine::Task<void> WinTipDialog::SpawnSmoke(glm::vec3 /*point*/, std::function<void()> /*action*/,
                                            std::function<void(engine::Transform&)> moveCallback) {
    if (!InstInstance::IsReady()) co_return;
    auto loading = InstInstance::Instantiate<EffectBase>("FireFloorTrail", &transform());  // not inside the co_await (g++ 12)
    engine::Ref<EffectBase> smoke = co_await loading;
    // Checked again after the wait: the load may have failed or the context may be gone, and the
    // lines below read its origin.
    if (!smoke || !dialogContext) co_return;
    const glm::vec4 color = KindColor();
    for (const auto& p : smoke->particle) {
        if (!p) continue;
        engine::ParticleSettings s = p->settings();
        // One colour replaces the particle system's whole colour list, so the trail takes the
        // animal's colour alone.
        s.colors = {color};
        p->SetSettings(std::move(s));
    }
    // The position has to be set before moveCallback runs, because the tweens start from where the
    // effect stands.
    smoke->transform().SetPosition(dialogContext->origin + glm::vec3(0.0f, 2.0f, 0.0f));
    smoke->PlayEffect();
    if (moveCallback) moveCallback(smoke->transform());
}

glm::vec4 WinTipDialog::KindColor() const {
    const AnimalConfigData* animal = ConfigManager::Instance().GetAnimalData(dialogContext ? dialogContext->iconId : 0);
    // Missing config or fewer than three components gives white. Otherwise 0 to 255 is scaled to 0
    // to 1, so (255, 51, 0) becomes (1.0, 0.2, 0.0), fully opaque.
    if (!animal || animal->Color.size() < 3) return glm::vec4(1.0f);
    return {animal->Color[0] / 255.0f, animal->Color[1] / 255.0f, animal->Color[2] / 255.0f, 1.0f};
}

void WinTipDialog::RoundFinish() {
    if (!softWhite) {
        Close();
        return;
    }
    softWhite->gameObject().SetActive(true);
    if (bgImg) bgImg->gameObject().SetActive(true);
    // FastBeyond360 makes a full turn count as a turn; the shortest way to -360 degrees would be
    // no movement. It loops without end at 5 seconds a turn, so closing depends on the sequence
    // below instead.
    if (bgImg)
        engine::tween::Rotate(bgImg->transform(), {0.0f, 0.0f, -360.0f}, 5.0, engine::tween::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    engine::Transform& glow = softWhite->transform();
    engine::RectTransform& rect = softWhite->rectTransform();
    // One second growing to full size, one second of rest, then one second rising 1000 units while
    // shrinking to 0.2. The dialog therefore closes after 3 seconds.
    engine::tween::MakeSequence()
        .Append(engine::tween::Scale(glow, 1.0f, 1.0).SetEase(engine::Ease::Linear))
        .AppendInterval(1.0)
        .Append(engine::tween::AnchorPosY(rect, rect.anchoredPosition().y + 1000.0f, 1.0).SetEase(engine::Ease::Linear))
        .Join(engine::tween::Scale(glow, 0.2f, 1.0).SetEase(engine::Ease::Linear))
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { Close(); });
}

}  // namespace game
