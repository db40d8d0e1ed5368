#pragma once
// The base of the records that carry a dialog's inputs. The dialog that receives a
// context owns it for its life; onCloseAction, when set, runs once after that dialog
// has closed (left the queue, the dialog beneath restored).
#include <functional>

namespace game {

class DialogContext {
public:
    virtual ~DialogContext() = default;
    std::function<void()> onCloseAction;
};

}  // namespace game
