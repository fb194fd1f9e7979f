/*
 * Loads the list of opponent definitions through the shared asset cache and derives three maxima
 * from it. Reading ends with Init, and the test setter calls Init too, so both ways of installing
 * a list leave the maxima matching it. Code that changes the list afterwards has to call Init
 * again.
 */
#include "match/services/PlayerDeffinition.h"

#include <algorithm>

#include "foundation/AssetReader.h"
#include "match/services/MatchAsset.h"

namespace {
// Fills one skill from the nested object under `key`; the callback writes directly into `out`.
void ReadGauss(const AssetReader& reader, std::string_view key, GaussParamsExtended& out) {
    reader.ReadObject(key, [&out](const AssetReader& r) {
        r.Read("median", out.median);
        r.Read("sigma2", out.sigma2);
        r.Read("useScoreAdjustForBest", out.useScoreAdjustForBest);
        r.Read("bestMedian", out.bestMedian);
        r.Read("bestSigma2", out.bestSigma2);
        r.Read("scoreDiffForBest", out.scoreDiffForBest);
        r.Read("useScoreAdjustForWorst", out.useScoreAdjustForWorst);
        r.Read("worstMedian", out.worstMedian);
        r.Read("worstSigma2", out.worstSigma2);
        r.Read("scoreDiffForWorst", out.scoreDiffForWorst);
    });
}
}  // namespace

const PlayerDeffinition* PlayerDeffinition::instance() {
    return MatchAsset<PlayerDeffinition>::Get();
}

void PlayerDeffinition::SetInstanceForTests(std::unique_ptr<PlayerDeffinition> definitions) {
    // Set up while the pointer is still held here, because the next line moves it into the cache.
    // Null skips this step and is passed on.
    if (definitions) definitions->Init();
    MatchAsset<PlayerDeffinition>::Replace(std::move(definitions));
}

void PlayerDeffinition::Init() {
    // Cleared first so that a repeated call does not keep maxima of an earlier list. Starting from
    // 0 also means an empty list gives 0 and a maximum is never negative.
    maxTiming = maxReactionTime = maxHorizontalPosition = 0;
    for (const PlayerDef& player : players) {
        maxTiming = std::max(maxTiming, player.timing.visualisableValue());
        maxReactionTime = std::max(maxReactionTime, player.reactionTime.visualisableValue());
        maxHorizontalPosition =
            std::max(maxHorizontalPosition, player.horizontalPosition.visualisableValue());
    }
}

const PlayerDeffinition::PlayerDef* PlayerDeffinition::definitionForIndex(int index) const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list. With three
    // players, index 7 gives the last one (2) and index -1 the first (0).
    if (players.empty()) return nullptr;
    return &players[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(players.size()) - 1))];
}

void PlayerDeffinition::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("players", [this](const AssetReader& r) {
        // The reference stays valid only until the list grows again; the reads below fill this
        // entry and add no other player.
        PlayerDef& player = players.emplace_back();
        r.Read("name", player.name);
        r.Read("flag", player.flag);
        r.Read("racketIndex", player.racketIndex);
        r.Read("shoeIndex", player.shoeIndex);
        ReadGauss(r, "timing", player.timing);
        ReadGauss(r, "reactionTime", player.reactionTime);
        ReadGauss(r, "horizontalPosition", player.horizontalPosition);
        ReadGauss(r, "spinInfluence", player.spinInfluence);
        ReadGauss(r, "spinReactionTime", player.spinReactionTime);
        ReadGauss(r, "chanceSpin", player.chanceSpin);
        ReadGauss(r, "spinStrength", player.spinStrength);
        r.Read("speedFactor", player.speedFactor);
        r.Read("powerFactor", player.powerFactor);
    });
    // The loaded asset is set up before its first use.
    Init();
}
