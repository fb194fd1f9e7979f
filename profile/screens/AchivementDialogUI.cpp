/*
 * Shows one mission by filling two labels and activating its own object, and keeps the caller's
 * completion until the button is pressed.
 */
#include "profile/screens/AchivementDialogUI.h"

#include "engine/core/SceneObject.h"
#include "foundation/QZ.h"
#include "profile/QZStoryAchivementBase.h"

void AchivementDialogUI::Init() {
    if (initialized) return;
    initialized = true;
    gameObject()->SetActive(false);
}

void AchivementDialogUI::ShowAchivement(const QZStoryAchivementBase& mission, std::function<void()> done) {
    // Has to come before the activation below, since the first Init hides the object.
    Init();
    onComplete = std::move(done);
    gameObject()->SetActive(true);
    QZ::ChangeText(title, mission.name);
    QZ::ChangeText(description, mission.GetDescription());
}

void AchivementDialogUI::OnButtonClick() {
    gameObject()->SetActive(false);
    // A copy: the completion may show the dialog again with a new one.
    std::function<void()> done = onComplete;
    if (done) done();
}
