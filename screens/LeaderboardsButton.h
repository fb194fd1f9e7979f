/*
 * Declares a tab that knows its layer and its index there, and shows by colour whether its league
 * is selected.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
class Widget;
}  // namespace engine
class LeaderboardsLayer;

// One league's tab on the leaderboards screen.
class LeaderboardsButton : public engine::Component {
public:
    static constexpr engine::Color active{0.078f, 0.216f, 0.302f, 1};
    static constexpr engine::Color inactive{0.255f, 0.596f, 0.808f, 1};

    // Set by the layer when it creates the tab; a click without it only changes the colour.
    engine::Ref<LeaderboardsLayer> leadLayer;
    engine::Ref<engine::Label> thisLabel;
    engine::Ref<engine::Widget> thisWidget;
    engine::Ref<engine::Button> thisButton;
    // Index of the tab's board, handed back to the layer.
    int thisId = 0;

    void InitButton(const std::string& caption, int id, bool isActive);
    void Deactivate() { SetColour(inactive); }
    void OnClick();

private:
    void SetColour(engine::Color colour);
};
