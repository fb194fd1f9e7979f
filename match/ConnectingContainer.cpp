/*
 * Switches the connection overlay between its two notices: showing one activates the container and
 * hides the other, and HideAll turns off both and the container.
 */
#include "match/ConnectingContainer.h"

#include "engine/core/SceneObject.h"

namespace {
// An unset or destroyed notice is skipped, so the rest still switches.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void ConnectingContainer::ShowReconneciting() {
    gameObject()->SetActive(true);
    SetShown(reconnecting, true);
    SetShown(waitingForOpponent, false);
}

void ConnectingContainer::ShowWaitingForOpponent() {
    gameObject()->SetActive(true);
    SetShown(waitingForOpponent, true);
    SetShown(reconnecting, false);
}

void ConnectingContainer::HideAll() {
    SetShown(waitingForOpponent, false);
    SetShown(reconnecting, false);
    gameObject()->SetActive(false);
}
