/*
 * Moves the target panel in at the start of a round. AllTargetLoaded calls Init to set the start
 * point, then picks FirstRound or OtherRound; both build on AnimateSequence, which drops the panel
 * by offsetY and bounces it twice. The running sequence is kept in a member so that OnDestroy can
 * stop it.
 */
#include "game/level/TargetsManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

engine::RectTransform& TargetsManager::Rect() {
    // Looked up on first use and then kept; the object must carry a RectTransform, as the result
    // is dereferenced unchecked.
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    return *rectTransform;
}

void TargetsManager::Init(int round) {
    // Reads the panel's present place, so for a later round it must be at rest there. With y at
    // 100, round 0 starts at 100 and later rounds at 580.
    const glm::vec2 p = Rect().anchoredPosition();
    startAnPoint = round == 0 ? p : p + glm::vec2(0.0f, offsetY);
    Rect().SetAnchoredPosition(startAnPoint);
}

void TargetsManager::AllTargetLoaded(int round) {
    Init(round);
    const RoundDelegate play = round == 0 ? RoundDelegate([this] { FirstRound(); }) : RoundDelegate([this] { OtherRound(); });
    play();
}

void TargetsManager::AnimateSequence(engine::Sequence& sequence, float scale, float jumpPower1, float jumpPower2,
                                     double jumpDuration, std::function<void()> action) {
    engine::RectTransform& rect = Rect();
    const glm::vec2 p = rect.anchoredPosition();
    // The drop undoes the raise of a later round: 580 lands at 100. In round 0 the panel lands at
    // -380 and FirstRound brings it back.
    const glm::vec2 landing{p.x, p.y - offsetY};
    // One jump from the landing point back to it, `power` high at its top.
    auto jump = [&rect, landing](float power, double seconds) {
        // The step runs after this function has returned, so it captures the pointer and values,
        // not the local reference.
        engine::RectTransform* r = &rect;
        return engine::tween::Float(rect, 0.0f, 1.0f, seconds, [r, landing, power](float t) {
            // The curve 4t(1 - t) is 0 at both ends and 1 at the middle: with power 100 the panel
            // is 75 up at t = 0.25 and 100 up at t = 0.5.
            r->SetAnchoredPosition({landing.x, landing.y + power * 4.0f * t * (1.0f - t)});
        });
    };
    sequence.Append(engine::tween::AnchorPosY(rect, landing.y, 0.3))
        .Join(engine::tween::Scale(rect.transform(), scale, 0.3))
        .Append(jump(jumpPower1, jumpDuration))
        .Append(jump(jumpPower2, jumpDuration))
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(action));
}

void TargetsManager::FirstRound() {
    firstRoundSequence = engine::tween::MakeSequence();
    engine::Sequence& s = *firstRoundSequence;
    AnimateSequence(s, 1.2f, 100.0f, 50.0f, 0.2, [this] {
        if (firstRoundSequence) firstRoundSequence->Kill();
        firstRoundSequence.reset();
    });
    // These steps join the same sequence after the bounces: a rest, then the way back to
    // startAnPoint while the scale returns to 1.
    s.AppendInterval(0.2)
        .Append(engine::tween::AnchorPosY(Rect(), startAnPoint.y, 0.12))
        .Join(engine::tween::Scale(transform(), 1.0f, 0.12));
}

void TargetsManager::OtherRound() {
    otherRoundSequence = engine::tween::MakeSequence();
    AnimateSequence(*otherRoundSequence, 1.0f, 80.0f, 30.0f, 0.2, [this] {
        if (otherRoundSequence) otherRoundSequence->Kill();
        otherRoundSequence.reset();
    });
}

void TargetsManager::OnDestroy() {
    // The steps and callbacks refer to this panel, so a sequence still running is stopped with it.
    if (firstRoundSequence) firstRoundSequence->Kill();
    if (otherRoundSequence) otherRoundSequence->Kill();
}

}  // namespace game
