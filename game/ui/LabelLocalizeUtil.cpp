/*
 * Gets a label's finished text from the LocalizedText on the same object and writes it to the
 * label.
 */
#include "game/ui/LabelLocalizeUtil.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizedText.h"

namespace game {

LocalizedText* LabelLocalizeUtil::localizeText = nullptr;

void LabelLocalizeUtil::SetLocalizeTextById(engine::Text& label, size_t id, const std::vector<std::string>& values) {
    // Assigned before the check, so a call that throws for a missing component leaves the static
    // null.
    localizeText = label.GetComponent<LocalizedText>();
    if (!localizeText)
        throw std::invalid_argument("label '" + label.gameObject().name() + "' has no LocalizedText");
    label.SetText(localizeText->SetText(id, values));
}

}  // namespace game
