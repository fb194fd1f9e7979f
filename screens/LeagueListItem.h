#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

// One row of the league table: place, name, wins, points and flag, coloured by the place.
class LeagueListItem : public engine::Component {
public:
    engine::Ref<engine::Label> place;
    engine::Ref<engine::Label> name;
    // Optional.
    engine::Ref<engine::Label> wins;
    engine::Ref<engine::Label> pts;
    engine::Ref<engine::Sprite> flag;
    engine::Ref<engine::Widget> mWidget;
    engine::Color finalsColor{1, 0.85f, 0.3f, 1};
    engine::Color firstPlaceColor{0.3f, 1, 0.3f, 1};
    engine::Color normalColor = engine::Color::white();

    // A flag below 0 hides the flag sprite.
    void SetParams(int place, const std::string& name, int wins, int points, int flag);
    void SetFlag(int flag);

protected:
    void Awake() override;
};
