#pragma once
// The templates of the hall's screens: "Dialog/StartDialog", "Dialog/SettingDialog",
// "Dialog/LanguageDialog" and the language row.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterHallTemplates(engine::AssetRegistry& assets);

}  // namespace game::content
