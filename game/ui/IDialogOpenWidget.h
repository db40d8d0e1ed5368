#pragma once
// An optional component on a dialog's root that plays the dialog's opening effect; the
// default pipeline calls Show() when the dialog first enters the queue.
namespace game {

class IDialogOpenWidget {
public:
    virtual ~IDialogOpenWidget() = default;
    virtual void Show() = 0;
};

}  // namespace game
