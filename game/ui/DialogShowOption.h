#pragma once
// How a newly shown dialog treats the dialog on top of the queue at that moment.
namespace game {

enum class DialogShowOption {
    kStack = 0,           // the old top loses focus and is hidden until the new one closes
    kReplaceCurrent = 1,  // the old top loses focus and is closed
    kToast = 2,           // the old top loses focus and stays visible
    ignoreQueue = 3,      // the old top is untouched; the new dialog is never queued
};

}  // namespace game
