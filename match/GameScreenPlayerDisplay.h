#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "online/records/QZBoccePlayer.h"
#include "profile/BocceShopConfig.h"
#include "ui/UIElementPool.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

struct GameScreenPlayerDisplay_InitAruguments {
    QZBoccePlayer::PlayerData profile;
    int totalBalls = 0;
    int thrownBalls = 0;
    const BocceShopConfig::BocceConfig* ballConfig = nullptr;
    int maxScore = 0;
    int potentialScoredBalls = 0;
    int confirmedScoredBalls = 0;
    engine::Color playerColor = engine::Color(0, 0, 0, 0);
};

// One player on the game screen: flag, name, level star, the row of balls still to throw (centred on its
// anchor, 10 units apart, the spent ones last and hidden), the score column (hanging below its anchor, 5
// units apart, marker 0 lowest), the frame shown while the player is on turn and the turn-time fill.
class GameScreenPlayerDisplay : public engine::Component {
public:
    using InitAruguments = GameScreenPlayerDisplay_InitAruguments;

    engine::Ref<engine::Sprite> flagSprite;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> starLevelLabel;
    UIElementPool ballsPool;
    UIElementPool scorePool;
    engine::Ref<engine::SceneObject> playerActiveContainer;
    engine::Ref<engine::Sprite> timerFill;

    void Init(const InitAruguments& arguments);
    void SetThrownBalls(int totalBalls, int thrownBalls, const BocceShopConfig::BocceConfig* ballConfig);
    void SetScore(int slots, int pendingCount, int confirmedCount, engine::Color color);
    void SetPlayerActive(bool active);
    void SetTimerFill(float fill);
};
