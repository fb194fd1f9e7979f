/*
 * Shows the formatted text in the bubble at the requested local position plus a fixed offset.
 */
#include "profile/screens/CoachMessageBoard.h"

#include "engine/core/SceneObject.h"
#include "foundation/QZFormat.h"
#include "ui/UITools.h"

void CoachMessageBoard::Init() {
    if (initialized) return;
    initialized = true;
    Hide();
}

void CoachMessageBoard::Hide() {
    gameObject()->SetActive(false);
}

void CoachMessageBoard::Show(const std::string& text, engine::Vector3 position) {
    // Comes before the activation, because the first Init hides the bubble.
    Init();
    gameObject()->SetActive(true);
    UITools::ChangeText(label, QZFormat::FormatText(text));
    transform().SetLocalPosition(position + offset);
}
