#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/AssetSingleton.h"
#include "profile/SingleCurrencyPrice.h"

// The ball shop's catalogue ("BocceShopConfig"): each ball's price, performance, level lock and icon
// colours, in shop order. The first ball is the default ball, owned by everyone.
class BocceShopConfig : public AssetSingleton<BocceShopConfig> {
public:
    static constexpr std::string_view kSingletonName = "BocceShopConfig";

    enum class PerformanceCategory { Aim = 0, Power = 1, Time = 2 };
    // The shop tab a ball is listed under.
    enum class BocceType { Standard = 0, Pro = 1 };

    struct PerformanceRange {
        float min = 0;
        float max = 0;
        PerformanceCategory category = PerformanceCategory::Aim;

        // 0 when min equals max, else (value - min) / (max - min) clamped to 0..1.
        float InverseLerp(float value) const;
    };

    struct LockCondition {
        float minLevel = 0;
        // Above the player's level.
        bool isLocked() const;
    };

    class BocceConfig {
    public:
        std::string name;
        int index = 0;
        BocceType type = BocceType::Standard;
        float lineLength = 0;      // Aim: factor of the aiming arrow's extension line
        float powerExtend = 0;     // Power: lengthens the longest throw
        float additionalTime = 0;  // Time: seconds added to a legacy online turn
        SingleCurrencyPrice price;
        // The ball stands for look `originalIndex` of the ball part in the older look-based shop.
        bool isFromOriginalBocceShop = false;
        int originalIndex = 0;
        LockCondition lockCondition;
        engine::Color bocceColor = engine::Color::white();
        engine::Color patternColor = engine::Color::white();
        std::string patternSpriteName;
        std::string bckSpriteName = "BocceMask";
        const BocceShopConfig* config = nullptr;

        // "BOCCE_BALL_" + name.
        std::string id() const;
        bool isUsed() const;
        bool isOwned() const;
        bool isLocked() const { return lockCondition.isLocked(); }
        // Makes this the ball in use (saves the profile).
        void Use() const;
        float Performance(PerformanceCategory category) const;
        // The value placed in the catalogue's range of the category (the fill of the shop's bar).
        float VisualPerformance(PerformanceCategory category) const;
        void Init(const BocceShopConfig* config, int index);
    };

    // Sets up ranges and back-references and carries ownership over from the look-based shop once.
    void Init() override;
    void ReadJson(const AssetReader& reader) override;

    // Each gives the first ball when nothing matches, and null only for an empty catalogue.
    const BocceConfig* GetBocceById(const std::string& id) const;
    const BocceConfig* GetUsedBocce() const;
    const BocceConfig* GetDefaultBocce() const;
    PerformanceRange GetPerformanceRange(PerformanceCategory category) const;

    std::map<PerformanceCategory, PerformanceRange> ranges;
    std::vector<BocceConfig> configs;
};
