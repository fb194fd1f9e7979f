/*
 * Switches the court's objects on and off, checking that the camera, arrow and marker exist before
 * using them.
 */
#include "match/GameMechanicsUI.h"

#include "engine/core/SceneObject.h"
#include "match/CameraBehaviour.h"

// The arrow and marker are not switched back on here if HideGameControls hid them.
void GameMechanicsUI::Show() {
    gameObject()->SetActive(true);
    if (CameraBehaviour* camera = mainCamera.get()) camera->StopFollowingAndReset();
}

void GameMechanicsUI::HideGameControls() {
    if (engine::SceneObject* object = arrow.get()) object->SetActive(false);
    if (engine::SceneObject* object = areaMarker.get()) object->SetActive(false);
}
