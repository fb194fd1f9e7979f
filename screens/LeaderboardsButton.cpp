/*
 * Sets a tab's caption, id and colour, and passes a click on to the layer as that id.
 */
#include "screens/LeaderboardsButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "screens/LeaderboardsLayer.h"
#include "ui/UITools.h"

void LeaderboardsButton::InitButton(const std::string& caption, int id, bool isActive) {
    UITools::ChangeText(thisLabel.get(), caption);
    thisId = id;
    SetColour(isActive ? active : inactive);
}

void LeaderboardsButton::OnClick() {
    // The layer deactivates the previously active tab, which may be this one, so the active colour
    // has to be set after the call.
    if (LeaderboardsLayer* layer = leadLayer.get()) layer->OnTabButtonClick(thisId);
    SetColour(active);
}

void LeaderboardsButton::SetColour(engine::Color colour) {
    if (engine::Widget* widget = thisWidget.get()) widget->SetColor(colour);
    if (engine::Button* button = thisButton.get()) {
        button->SetDefaultColor(colour);
        button->SetState(button->state(), true);
    }
}
