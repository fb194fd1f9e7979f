#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend/LeaderboardsAdapter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/SettingsUI.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Prefab;
class SceneObject;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace engine
class Particle2D;

// One league's prize in the prizes pop-up.
class WinningsEntry : public engine::Component {
public:
    engine::Ref<engine::Label> prizeName;
    engine::Ref<engine::Label> compName;
    engine::Ref<engine::Label> winnings;
    engine::Ref<engine::Label> coinsLabel;
    engine::Ref<engine::Label> cashLabel;
    engine::Ref<engine::Label> diamondLabel;
    engine::Ref<engine::SceneObject> coinsObject;
    engine::Ref<engine::SceneObject> cashObject;
    std::vector<engine::Ref<engine::Sprite>> backgrounds;
    // May be absent.
    engine::Ref<engine::Sprite> backgroundTop;

    void Init(const LeaderboardsAdapter::ClientPrize& prize, const std::string& leagueName,
              const SettingsUI::LayeredSpriteColor& colour);
};

// What a finished competition won the player, one entry per league, with a cheer and celebration effects.
class PrizesPopUpLayer : public UILayer {
public:
    struct Winnings {
        int32_t coins = 0;
        int32_t cash = 0;
        int32_t tokens = 0;
        void Add(const LeaderboardsAdapter::ClientPrize& prize);
    };
    // An effect that celebrates the currencies whose amount is above 0.
    struct WinningsParticle : Winnings {
        engine::Ref<Particle2D> particle;
    };
    // League name to prize, in the order shown.
    using PrizeMap = std::vector<std::pair<std::string, LeaderboardsAdapter::ClientPrize>>;

    static const std::vector<std::string> kCheers;

    engine::Ref<engine::Label> subHeader;
    std::string preamble = "Congrats!";
    engine::Ref<engine::Widget> dialogWidget;
    int32_t heightForSingleEntry = 420;
    int32_t heightForMultipleEntries = 512;
    engine::Ref<engine::Table> prizesTable;
    engine::Ref<engine::ScrollView> prizesView;
    const engine::Prefab* prizeEntry = nullptr;
    std::vector<engine::Ref<WinningsEntry>> winningsEntries;
    std::vector<WinningsParticle> particles;
    std::function<void()> onCompleteDelegate;
    Winnings totalWinnings;

    void Init(const PrizeMap& prizes, std::function<void()> onComplete);
    // Whether the effect celebrates a currency of the totals.
    bool Celebrates(const Winnings& effect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
