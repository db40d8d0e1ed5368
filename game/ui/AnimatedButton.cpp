/*
 * Pointer events drive the button: down applies the pressed sprite, colour and scale, up plays the
 * release, and click runs its refusal checks before raising m_onClick. Awake records the resting
 * sprite, alpha and scale that the reset, release and stop methods put back, so it has to come
 * first. Update times long presses from the state the pointer handlers set. Drag and scroll events
 * go on to ancestors, while the drag positions are kept for judging a click. One static sequence
 * blocks input for all these buttons.
 */
#include "game/ui/AnimatedButton.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/base/PrefsKit.h"
#include "game/ui/ButtonSounds.h"

namespace game {

namespace {
// The text becomes part of the sound name in PlayPressAudio, so changing it changes which effect
// is requested. The final return covers numbers outside the enum.
const char* TypeName(BtnType t) {
    switch (t) {
        case BtnType::None: return "None";
        case BtnType::PlayBtn: return "PlayBtn";
        case BtnType::CloseBtn: return "CloseBtn";
        case BtnType::BackBtn: return "BackBtn";
    }
    return "None";
}
}  // namespace

engine::Sequence& AnimatedButton::blockSeq() {
    static engine::Sequence seq;
    return seq;
}

bool AnimatedButton::_blockInput() { return blockSeq().IsActive(); }

void AnimatedButton::SetInteractable(bool on) {
    interactable = on;
    ResetBtnView();
}

engine::Transform& AnimatedButton::trans() { return transform(); }

glm::vec2 AnimatedButton::size() const {
    auto* r = GetComponent<engine::RectTransform>();
    return r ? r->size() : glm::vec2(0.0f);
}

engine::Image* AnimatedButton::BtnImage() {
    InitBtnImage();
    return image_.Get();
}

engine::Transform& AnimatedButton::Transform() {
    engine::Image* img = image_.Get();
    return img ? img->transform() : transform();
}

void AnimatedButton::InitBtnImage() {
    image_ = btnImage ? btnImage : engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void AnimatedButton::InitBtnView() {
    InitBtnImage();
    if (engine::Image* img = image_.Get()) {
        normalSprite_ = img->sprite();
        const float a = img->color().w;
        // The picture's alpha replaces that of all three tints, so tinting keeps its transparency:
        // at alpha 0.5, the default pressColor becomes (0.78, 0.78, 0.78, 0.5).
        normalColor.w = pressColor.w = disableColor.w = a;
    }
    originScale = Transform().localScale();
}

void AnimatedButton::ResetBtnView() {
    if (clickAnim) Transform().SetLocalScale(originScale);
    engine::Image* img = image_.Get();
    if (!img) return;
    if (spriteSwap && normalSprite_ && disableSprite) img->SetSprite(interactable ? normalSprite_ : disableSprite);
    if (colorTint) img->SetColor(interactable ? normalColor : disableColor);
}

// Not the engine's isActiveAndEnabled, which differs by one capital: this tests interactable and
// the left button, and a null event skips the button test.
bool AnimatedButton::IsActiveAndEnabled(const engine::PointerEventData* e) const {
    return interactable && (!e || e->button == engine::PointerButton::Left);
}

void AnimatedButton::Press() {
    if (isActiveAndEnabled()) m_onClick.Raise();
}

void AnimatedButton::ChangeBtnSprite(bool isPressed) {
    engine::Image* img = image_.Get();
    if (!spriteSwap || !interactable || !img || !clickSprite) return;
    img->SetSprite(isPressed ? clickSprite : normalSprite_);
}

void AnimatedButton::StopBtnSprite() {
    engine::Image* img = image_.Get();
    if (!spriteSwap || !interactable || !img || !clickSprite) return;
    img->SetSprite(normalSprite_);
}

void AnimatedButton::ChangeBtnColor(bool isPressed) {
    engine::Image* img = image_.Get();
    if (!colorTint || !interactable || !img) return;
    img->SetColor(isPressed ? pressColor : normalColor);
}

void AnimatedButton::StopBtnColor() {
    engine::Image* img = image_.Get();
    if (!colorTint || !interactable || !img) return;
    img->SetColor(normalColor);
}

void AnimatedButton::ChangeBtnAnim(bool isPressed) {
    if (!clickAnim || !interactable) return;
    // The earlier animation is killed first, or two sequences would drive the same scale.
    btnSequence.Kill();
    engine::Transform& t = Transform();
    engine::Sequence seq = engine::tween::MakeSequence();
    // With overshoot 1 a press goes to 0.9 of originScale in 1/15 s; a release goes to 1.12 in
    // 1/15 s and settles at 1 in another 2/15 s.
    if (isPressed) {
        seq.Append(engine::tween::Scale(t, originScale * (1.0f - 0.1f * overshoot), 1.0 / 15).SetEase(engine::Ease::InOutSine));
    } else {
        seq.Append(engine::tween::Scale(t, originScale * (1.0f + 0.12f * overshoot), 1.0 / 15).SetEase(engine::Ease::InSine));
        seq.Append(engine::tween::Scale(t, originScale, 2.0 / 15).SetEase(engine::Ease::OutSine));
    }
    // The callback holds a Ref rather than the raw pointer, so it can tell when the button is
    // gone.
    engine::Ref<AnimatedButton> self(this);
    seq.SetUpdate(true).OnComplete([self] {
        if (self) self->btnSequence = {};
    });
    btnSequence = seq;
}

void AnimatedButton::StopBtnAnim() {
    btnSequence.Kill();
    btnSequence = {};
    Transform().SetLocalScale(originScale);
}

void AnimatedButton::StopPressEffect() {
    StopBtnColor();
    StopBtnSprite();
    StopBtnAnim();
    // Tells the next OnPointerUp to skip the release effects, as the button is already back at
    // rest; that call clears the flag.
    isPressEffectOver = true;
}

void AnimatedButton::ChangeBtnLoading(bool showLoading) {
    if (clickLoading && loadingMask) PrefsKit::SetActiveVirtual(loadingMask.Get(), showLoading);
}

bool AnimatedButton::isShowLoadingMask() const { return loadingMask && loadingMask->activeSelf(); }

bool AnimatedButton::LargeDrag() const {
    const glm::vec2 d = currentDragPosition - beginDragPosition;
    // Lengths are compared squared: 4000 is about 63 pixels from the start, 10 about 3.2 pixels in
    // the last step, and either one is enough.
    return glm::dot(d, d) > kLargeDragFromStart || glm::dot(dragDelta, dragDelta) > kLargeDragStep;
}

void AnimatedButton::ResetLongClick() {
    longClickTime = 0.0f;
    isLongClick = false;
}

void AnimatedButton::HandleLongClick() {
    m_onLongClick.Raise();
    if (longClickActionEffect) StopPressEffect();
}

// While held, the first event is due after 0.5 s and later ones every 0.08 s. Time is added after
// the check and zeroed on firing, so a frame raises at most one event and the excess is dropped:
// with 0.03 s frames, repeats come at 0.09 s, on every third frame.
void AnimatedButton::CheckLongClick() {
    if (!longClickable || !isActiveAndEnabled()) return;
    if (isButtonDown) {
        const float due = isLongClick ? LongClickTriggerInterval : LongClickTriggerStart;
        if (longClickTime >= due) {
            isLongClick = true;
            HandleLongClick();
            longClickTime = 0.0f;
        }
    } else if (isLongClick) {
        if (longClickTime >= LongClickTriggerInterval) {
            HandleLongClick();
            longClickTime = 0.0f;
        }
    } else {
        return;
    }
    longClickTime += engine::Time::deltaTime();
}

void AnimatedButton::PlayPressAudio() {
    if (btnType == BtnType::None) return;
    ButtonSounds::Play(std::string("EffectAudio_") + TypeName(btnType), 1.0f);
}

void AnimatedButton::Awake() { InitBtnView(); }
void AnimatedButton::OnEnable() { ResetBtnView(); }

void AnimatedButton::OnDisable() {
    // Killing the sequence can leave the scale part-way; with clickAnim set, ResetBtnView restores
    // it on the next OnEnable.
    btnSequence.Kill();
    btnSequence = {};
    longClickTime = 0.0f;
    isLongClick = false;
    isButtonDown = false;
}

void AnimatedButton::Update() { CheckLongClick(); }

void AnimatedButton::OnPointerDown(engine::PointerEventData& e) {
    dragDelta = beginDragPosition = currentDragPosition = glm::vec2(0.0f);
    // Raised before the check, so listeners also hear presses on a button that is not
    // interactable.
    OnPointDown.Raise();
    if (!IsActiveAndEnabled(&e)) return;
    if (engine::Engine::Exists()) engine::Engine::Get().ui().events().SetSelectedGameObject(&gameObject());
    ChangeBtnSprite(true);
    ChangeBtnColor(true);
    ChangeBtnAnim(true);
    longClickTime = 0.0f;
    isLongClick = false;
    isButtonDown = true;
}

void AnimatedButton::OnPointerUp(engine::PointerEventData& e) {
    OnPointUp.Raise();
    if (!IsActiveAndEnabled(&e)) return;
    if (!isPressEffectOver) {
        ChangeBtnColor(false);
        ChangeBtnSprite(false);
        ChangeBtnAnim(false);
    }
    // isLongClick stays set here, because OnPointerClick needs it to recognise and drop the click
    // that ends a long press.
    isButtonDown = false;
    isPressEffectOver = false;
}

void AnimatedButton::OnPointerClick(engine::PointerEventData& e) {
    // Played ahead of the checks, so a refused click is heard too.
    PlayPressAudio();
    if (isLongClick) {
        ResetLongClick();
        return;
    }
    if (!interactable || e.button != engine::PointerButton::Left || _blockInput() || isShowLoadingMask()) return;
    if (LargeDrag()) return;
    blockSeq().Kill();
    // Not bound to the button: the click often closes the dialog the button lives in,
    // and the block must still end.
    blockSeq() = engine::tween::MakeSequence().AppendInterval(quickClick ? kQuickBlockSeconds : kBlockSeconds).SetUpdate(true);
    // The block is already running when the listeners are called, so whatever they open starts
    // with input blocked.
    Press();
}

void AnimatedButton::OnPointerExit(engine::PointerEventData&) {
    longClickTime = 0.0f;
    isLongClick = false;
    isButtonDown = false;
}

template <class H, class F>
void AnimatedButton::ExecuteParentEventHandler(F&& functor) {
    // When the picture sits on a child object, the button's own object is among these ancestors;
    // the test against this below stops the event from coming back here endlessly.
    engine::Transform* parent = Transform().parent();
    for (engine::Transform* t = parent; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c.get() != this && c->IsAlive() && c->isActiveAndEnabled())
                if (auto* h = dynamic_cast<H*>(c.get())) functor(*h);
}

void AnimatedButton::OnInitializePotentialDrag(engine::PointerEventData& e) {
    ExecuteParentEventHandler<engine::IInitializePotentialDragHandler>(
        [&](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void AnimatedButton::OnBeginDrag(engine::PointerEventData& e) {
    ExecuteParentEventHandler<engine::IBeginDragHandler>([&](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
    beginDragPosition = e.position;
}

void AnimatedButton::OnDrag(engine::PointerEventData& e) {
    dragDelta = e.delta;
    ExecuteParentEventHandler<engine::IDragHandler>([&](engine::IDragHandler& h) { h.OnDrag(e); });
    currentDragPosition = e.position;
}

void AnimatedButton::OnEndDrag(engine::PointerEventData& e) {
    ExecuteParentEventHandler<engine::IEndDragHandler>([&](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
    // dragDelta is kept, so LargeDrag can still judge a later click by the last step;
    // OnPointerDown clears it.
    beginDragPosition = currentDragPosition = glm::vec2(0.0f);
}

void AnimatedButton::OnScroll(engine::PointerEventData& e) {
    ExecuteParentEventHandler<engine::IScrollHandler>([&](engine::IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace game
