#pragma once
// An interim template of the hall's start page ("Dialog/StartDialog"): a title and a
// start button wired to StartDialog::OnStartBtnClick, so the game can be started from
// the hall until the hall screens bring the page's full layout, which replaces this
// registration.
namespace engine {
class AssetRegistry;
}

namespace game::content {

void RegisterInterimStartDialog(engine::AssetRegistry& assets);

}  // namespace game::content
