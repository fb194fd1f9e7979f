#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

// One marker of a player's score column: empty, a confirmed point in the player's colour, or a point the
// frame would give now (white under an overlay in the colour). Copies of a pool's template find their own
// sprites: the sprite on the marker's object and its child "Possible".
class UIScoredBall : public engine::Component {
public:
    enum class ScoreType { Empty = 0, ConfirmedScore = 1, PossibleScore = 2 };

    engine::Ref<engine::Sprite> mainSprite;
    engine::Ref<engine::Sprite> possibleSprite;

    void Show(ScoreType type, engine::Color color);
    ScoreType shownType() const { return shown_; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UIScoredBall>(); }

protected:
    void Awake() override;

private:
    void FindSprites();

    ScoreType shown_ = ScoreType::Empty;
};
