#pragma once
#include "engine/display/DisplaySnapshot.h"

namespace app {

// What a player sees at the end of a frame: the screen stack's active layers (bottom first) with their
// visible texts and buttons, and in the match the court from above and the HUD's score, turn and text.
engine::DisplaySnapshot TakeSnapshot();

// Makes TakeSnapshot the engine display's source (again after every engine reset).
void InstallDisplaySource();

}  // namespace app
