#pragma once
// The game's button. On top of a click it gives: a press animation (shrinks while held,
// springs back past its size on release), optional colour tint and picture swap for the
// pressed and disabled states, a press sound by button type, a short global input block
// after every accepted click (so one tap cannot trigger two buttons), rejection of a
// click that ends a drag, forwarding of drag and scroll gestures to the containers above
// (a button in a scrolling list still lets the list scroll), repeated long-press events
// and an optional loading mask that blocks clicks.
//
// The block, the animation and the long press run on the engine's clocks: the block and
// the animation on unscaled time (pausing the game does not stretch them), the long
// press on the frame's game time.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/IButton.h"
#include "game/ui/UiEvent.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

enum class BtnType { None = 0, PlayBtn = 1, CloseBtn = 2, BackBtn = 3 };

class AnimatedButton : public engine::Component,
                       public IButton,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerExitHandler,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler {
public:
    using ButtonClickedEvent = UiEvent<>;
    using GameEvent = UiEvent<>;

    static constexpr float LongClickTriggerStart = 0.5f;
    static constexpr float LongClickTriggerInterval = 0.08f;
    static constexpr float kBlockSeconds = 0.3f;
    static constexpr float kQuickBlockSeconds = 0.1f;
    static constexpr float kLargeDragFromStart = 4000.0f;  // squared pixels
    static constexpr float kLargeDragStep = 10.0f;         // squared pixels

    // Settings (a template sets them).
    bool interactable = true;
    BtnType btnType = BtnType::PlayBtn;
    bool colorTint = false;
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disableColor{0.66f, 0.66f, 0.66f, 1.0f};
    bool spriteSwap = false;
    engine::Ref<engine::Image> btnImage;
    std::shared_ptr<const engine::Sprite> clickSprite;
    std::shared_ptr<const engine::Sprite> disableSprite;
    bool clickAnim = true;
    float overshoot = 1.0f;
    bool clickLoading = false;
    engine::Ref<engine::GameObject> loadingMask;
    bool quickClick = false;
    bool longClickable = false;
    bool longClickActionEffect = false;
    ButtonClickedEvent m_onClick;
    ButtonClickedEvent m_onLongClick;
    GameEvent OnPointDown;
    GameEvent OnPointUp;

    // The shared input block: while it runs, no AnimatedButton accepts a click. It is
    // the running block timer itself, so it ends with the engine that runs it.
    static bool _blockInput();

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);

    // IButton
    engine::Transform& trans() override;
    glm::vec2 size() const override;
    UiEvent<>& onClick() override { return m_onClick; }

    void InitBtnImage();
    void InitBtnView();
    void ResetBtnView();
    bool IsActiveAndEnabled(const engine::PointerEventData* eventData) const;
    void Press();
    void ChangeBtnSprite(bool isPressed);
    void StopBtnSprite();
    void ChangeBtnColor(bool isPressed);
    void StopBtnColor();
    void ChangeBtnAnim(bool isPressed);
    void StopBtnAnim();
    void StopPressEffect();
    void ChangeBtnLoading(bool showLoading);
    void ShowLoadingMask() { ChangeBtnLoading(true); }
    void CloseLoadingMask() { ChangeBtnLoading(false); }
    bool isShowLoadingMask() const;
    bool LargeDrag() const;
    void ResetLongClick();
    void CheckLongClick();
    void HandleLongClick();
    void PlayPressAudio();

    engine::Image* BtnImage();
    // The picture's transform when there is a picture, else the button's own.
    engine::Transform& Transform();
    const std::shared_ptr<const engine::Sprite>& NormalSprite() const { return normalSprite_; }

    // Run-time state, readable for screens and tests.
    glm::vec3 originScale{1.0f};
    glm::vec2 dragDelta{0.0f};
    glm::vec2 beginDragPosition{0.0f};
    glm::vec2 currentDragPosition{0.0f};
    float longClickTime = 0.0f;
    bool isLongClick = false;
    bool isButtonDown = false;
    bool isPressEffectOver = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

private:
    // Hands the event to every handler of H on the ancestors of Transform(), nearest first.
    template <class H, class F>
    void ExecuteParentEventHandler(F&& functor);

    std::shared_ptr<const engine::Sprite> normalSprite_;
    engine::Ref<engine::Image> image_;  // the picture in use (btnImage or the own one)
    engine::Sequence btnSequence;
    static engine::Sequence& blockSeq();
};

}  // namespace game
