/*
 * Loads the ball catalogue, finds a ball by id or by the player's choice, and places its values on
 * a 0 to 1 bar. ReadJson fills the list first; Init then gives the balls their index and
 * back-pointer, measures the lowest and highest value per category and moves a choice made in the
 * older shop over to a ball. Ownership and the ball in use are not stored here: PlayerInventory
 * and QZPlayerSettings hold them.
 */
#include "profile/BocceShopConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/AssetReader.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"

namespace {

constexpr const char* kIdPrefix = "BOCCE_BALL_";
// Init walks this list to build the ranges, so a category left out would keep the range 0 to 0 and
// an empty bar.
constexpr BocceShopConfig::PerformanceCategory kCategories[] = {BocceShopConfig::PerformanceCategory::Aim,
                                                                BocceShopConfig::PerformanceCategory::Power,
                                                                BocceShopConfig::PerformanceCategory::Time};

}  // namespace

float BocceShopConfig::PerformanceRange::InverseLerp(float value) const {
    return engine::Mathf::InverseLerp(min, max, value);
}

bool BocceShopConfig::LockCondition::isLocked() const {
    // Reaching the level is enough: with minLevel 5, a player at level 4 is locked out and one at
    // level 5 is not.
    return minLevel > static_cast<float>(QZPlayerSettings::instance().Level());
}

std::string BocceShopConfig::BocceConfig::id() const {
    // The profile stores this id for the ball in use, so renaming a ball makes a saved choice
    // match nothing.
    return kIdPrefix + name;
}

bool BocceShopConfig::BocceConfig::isUsed() const {
    std::string used = QZPlayerSettings::instance().GetUsedItemId(QZPlayerSettings::UsedItemType::BocceBall);
    // A profile without a stored choice uses the first ball. The index is 0 until Init has run, so
    // before that every ball would pass as the first, here and in isOwned.
    if (used.empty()) return index == 0;
    return used == id();
}

bool BocceShopConfig::BocceConfig::isOwned() const {
    return index == 0 || PlayerInventory::instance().isOwned(*this);
}

void BocceShopConfig::BocceConfig::Use() const {
    QZPlayerSettings::instance().SetUsedItem(QZPlayerSettings::UsedItemType::BocceBall, id());
}

float BocceShopConfig::BocceConfig::Performance(PerformanceCategory category) const {
    if (category == PerformanceCategory::Aim) return lineLength;
    if (category == PerformanceCategory::Power) return powerExtend;
    return additionalTime;
}

float BocceShopConfig::BocceConfig::VisualPerformance(PerformanceCategory category) const {
    if (!config) return 0;
    return config->GetPerformanceRange(category).InverseLerp(Performance(category));
}

void BocceShopConfig::BocceConfig::Init(const BocceShopConfig* shop, int i) {
    config = shop;
    index = i;
}

void BocceShopConfig::Init() {
    for (auto category : kCategories) ranges[category] = PerformanceRange{0, 0, category};
    if (configs.empty()) {
        // Every lookup then gives no ball and its caller skips it.
        engine::Log::Error("BocceShopConfig: the ball catalogue is empty");
        return;
    }
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    PlayerInventory& inventory = PlayerInventory::instance();
    const int lookInUse = profile.BoccePropertyForType(BoccePropertyType::BocceBall).activeIndex;
    const BocceConfig* carriedOver = nullptr;
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        BocceConfig& ball = configs[i];
        ball.Init(this, i);
        if (ball.isFromOriginalBocceShop) {
            if (inventory.isOwned(BoccePropertyType::BocceBall, ball.originalIndex)) {
                engine::Log::Info("Owning " + std::to_string(ball.originalIndex));
                inventory.buyItem(ball);
            }
            // Look 0 is not carried over, as it is also the value the reset below writes. If
            // several balls name the same look, the last one wins.
            if (lookInUse == ball.originalIndex && lookInUse != 0) carriedOver = &ball;
        }
        for (auto category : kCategories) {
            PerformanceRange& range = ranges[category];
            const float value = ball.Performance(category);
            // The first ball replaces the 0 to 0 start, otherwise 0 could remain as a false
            // minimum. Values 2, 5 and 3 give the range 2 to 5, in which 3 fills a third of the
            // bar.
            if (i == 0) range.min = range.max = value;
            range.min = std::min(range.min, value);
            range.max = std::max(range.max, value);
        }
    }
    if (carriedOver) {
        // Resetting the look makes the carry-over happen only once.
        profile.SetUsedItem(QZPlayerSettings::UsedItemType::BocceBall, carriedOver->id());
        profile.SaveBocceProperty(0, BoccePropertyType::BocceBall);
    }
}

void BocceShopConfig::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("configs", [this](const AssetReader& r) {
        // This reference holds only until the next ball is appended, so the whole ball is read
        // within this callback.
        BocceConfig& ball = configs.emplace_back();
        r.Read("name", ball.name);
        r.ReadEnum("type", ball.type, 2);
        r.Read("lineLength", ball.lineLength);
        r.Read("powerExtend", ball.powerExtend);
        r.Read("additionalTime", ball.additionalTime);
        r.ReadObject("price", [&ball](const AssetReader& p) {
            p.Read("cost", ball.price.cost);
            p.ReadEnum("currency", ball.price.currency, 3);
        });
        r.Read("isFromOriginalBocceShop", ball.isFromOriginalBocceShop);
        r.Read("originalIndex", ball.originalIndex);
        r.ReadObject("lockCondition",
                     [&ball](const AssetReader& l) { l.Read("minLevel", ball.lockCondition.minLevel); });
        r.Read("bocceColor", ball.bocceColor);
        r.Read("patternColor", ball.patternColor);
        r.Read("patternSpriteName", ball.patternSpriteName);
        r.Read("bckSpriteName", ball.bckSpriteName);
    });
}

const BocceShopConfig::BocceConfig* BocceShopConfig::GetBocceById(const std::string& id) const {
    for (const auto& ball : configs)
        if (ball.id() == id) return &ball;
    // An unknown id looks like a hit on the first ball; a caller that must tell them apart has to
    // compare the result's id.
    return GetDefaultBocce();
}

const BocceShopConfig::BocceConfig* BocceShopConfig::GetUsedBocce() const {
    for (const auto& ball : configs)
        if (ball.isUsed()) return &ball;
    // Reached when the stored id belongs to no ball in the catalogue.
    return GetDefaultBocce();
}

const BocceShopConfig::BocceConfig* BocceShopConfig::GetDefaultBocce() const {
    return configs.empty() ? nullptr : &configs.front();
}

BocceShopConfig::PerformanceRange BocceShopConfig::GetPerformanceRange(PerformanceCategory category) const {
    auto it = ranges.find(category);
    return it == ranges.end() ? PerformanceRange{0, 0, category} : it->second;
}
