#pragma once
#include "engine/core/Component.h"

// The component of the online room-select layer, by which the screen stack finds that layer: the game
// screen goes back to it after an online match (GameScreen::PopToMenuLayer).
class MultiplayerRoomSelect : public engine::Component {};
