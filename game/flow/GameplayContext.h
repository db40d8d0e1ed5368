#pragma once
// A request to enter play, handed to GameplayFlowHandler::EnterGame.
namespace game {

struct GameplayContext {};

}  // namespace game
