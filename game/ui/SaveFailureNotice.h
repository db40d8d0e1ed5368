#pragma once
// Tells the player when their game stops being saved (a full disk, a read-only folder,
// something that is not a file where the save or the preferences belong): the first
// failed save of the progress or of the settings shows the tip "Tips/SaveFailed".
// While saves keep failing it is not shown again (the game keeps trying at every
// save); once a save works again, a later failure is told anew. It lives on an object
// kept for the whole run and looks at the outcome of the last saves once a frame.
#include "engine/core/Component.h"

namespace game {

class SaveFailureNotice : public engine::Component {
public:
    void Update() override;
    // Whether the player has been told about the failure now going on.
    bool told() const { return told_; }

private:
    bool told_ = false;
};

}  // namespace game
