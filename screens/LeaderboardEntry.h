#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/LeaderboardsAdapter.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/SettingsUI.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

// One ranked row of a leaderboard: place, stars, first name, score, flag or avatar, and a highlight on the
// player's own row.
class LeaderboardEntry : public engine::Component {
public:
    static constexpr engine::Color playerColour{0, 0.714f, 0.22f, 1};
    static constexpr engine::Color opponentColour{0.122f, 0.223f, 0.31f, 1};
    static constexpr const char* playerSprite = "dialog-bck-down";
    static constexpr const char* opponentSprite = "dialog-bck";

    engine::Ref<engine::Label> rankLabel;
    engine::Ref<engine::Label> starLabel;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> rankNameLabel;
    engine::Ref<engine::Label> score;
    engine::Ref<engine::Sprite> flag;
    engine::Ref<engine::Sprite> bck;
    engine::Ref<engine::Sprite> highlight;
    engine::Ref<engine::TextureWidget> avatarTexture;
    // Tinted by SetColor.
    std::vector<engine::Ref<engine::Sprite>> backgrounds;
    // The row's current avatar request, or none.
    std::shared_ptr<QZServerRequestsBackend::TextureRequest> textureRequest;

    void InitEntry(const Lead_Leaderboard_Ranking& ranking, bool isPlayer, engine::Color colour);
    void SetColor(engine::Color colour);
    void OnRequestComplete(QZServerRequestsBackend::ServerRequest& request);

    // The first blank-separated word; the whole name when there is none.
    static std::string FirstWord(const std::string& name);
};

// The head of a rank range: its name, its prize in the three currencies, on the prize's colour.
class LeaderboardSegmentedPrizeEntry : public engine::Component {
public:
    engine::Ref<engine::Label> prizeLabel;
    engine::Ref<engine::Label> cashLabel;
    engine::Ref<engine::Label> coinsLabel;
    engine::Ref<engine::Label> tokensLabel;
    engine::Ref<engine::Sprite> background;

    void Init(const Lead_SegmentedLeaderboard_RankRange& range, const SettingsUI::LayeredSpriteColor& colour);
};

// "<n> more players" below the last row.
class EntriesBehindPlayer : public engine::Component {
public:
    engine::Ref<engine::Label> label;

    void ChangeText(const std::string& text);
};

// The player's winnings in the shown league.
class WinningsDisplayLayer : public engine::Component {
public:
    engine::Ref<engine::Label> place;
    engine::Ref<engine::Label> coins;
    engine::Ref<engine::Label> cash;

    void UpdateWinnings(const std::optional<LeaderboardsAdapter::ClientPrize>& prize);
};
