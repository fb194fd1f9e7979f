/*
 * Describes the career's stages and runs their matches: it builds match parameters, records starts
 * and results, pays coins and stars, and shows the result. A stage is either a single match or a
 * series of sub-matches. The definitions come from JSON, while the player's state lives in the
 * PlayerCareer records found by stageId and in the profile's coins. For each match,
 * GetMatchParameters comes first, then StartMatch, which counts the match as played, then
 * MatchComplete, which counts a win and saves.
 */
#include "profile/PlayerCareerStageDefinition.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "foundation/AssetReader.h"
#include "foundation/QZFormat.h"
#include "match/services/BoccePlayerDefinition.h"
#include "match/services/MatchParameters.h"
#include "profile/PlayerCareer.h"
#include "profile/PlayerCareerStages.h"
#include "profile/QZPlayerSettings.h"
#include "profile/StoredCount.h"

using StageDefinition = PlayerCareerStageDefinition_StageDefinition;
using GameParameters = PlayerCareerStageDefinition_GameParameters;

namespace {

// An index out of range picks the nearest end instead of failing: in a list of three, 7 gives the
// last entry and -2 the first. Null is returned just for an empty list, so a caller that has
// checked for that may dereference the result.
template <class T>
const T* ClampedElement(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

// Career coins bypass the wallet and its caps.
void AddCoinsToProfile(int32_t amount) {
    // This changes the profile in memory; MatchComplete saves it after the last payment.
    int32_t& coins = QZPlayerSettings::instance().Model().coins;
    coins = StoredCount::Add(coins, amount);
}

std::string PlayerName() {
    return QZFormat::FirstLetterToUpper(QZPlayerSettings::instance().GetName()).value_or("");
}

std::string OneOf(const std::vector<std::string>& texts) {
    return QZFormat::RandomFrom(texts).value_or("");
}

void Show(MatchController& match, const CareerResult& result) {
    Service<CareerResultDisplay>::Get().Show(match, result);
}

}  // namespace

// ---- ids ----------------------------------------------------------------------------------------------

const StageDefinition* PlayerCareerStages_PlayerCareerStageId::stage(const PlayerCareerStages& stages) const {
    // A negative index is clamped to the first stage here, unlike in a group id, where it means no
    // group.
    return ClampedElement(listType == ListType::NormalStages ? stages.stages : stages.optionalStages, index);
}

void PlayerCareerStages_PlayerCareerStageId::ReadJson(const AssetReader& reader) {
    reader.ReadEnum("listType", listType, 2);
    reader.Read("index", index);
}

const PlayerCareerStageDefinition_StageGroupDefinition* PlayerCareerStages_StageGroupId::group(
    const PlayerCareerStages& stages) const {
    // Without this test ClampedElement would turn a negative index into the first group.
    if (index < 0) return nullptr;
    return ClampedElement(stages.stageGroups, index);
}

void PlayerCareerStages_StageGroupId::ReadJson(const AssetReader& reader) {
    reader.Read("index", index);
}

// ---- game parameters ----------------------------------------------------------------------------------

std::shared_ptr<MatchParameters> GameParameters::GetMatchParameters() const {
    auto parameters = MatchParameters::CreateDefault();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    parameters->gameMode = MatchGameMode::GameModeArcade;
    parameters->player1Name = profile.GetName();
    parameters->player1Flag = profile.Model().flag;
    parameters->player2Name = opponentName;
    parameters->player2Flag = opponentFlag;
    parameters->numPointsToWin = pointsToWinGame;
    parameters->aiSkill = BoccePlayerDefinition::GetPlayerSkill(opponentSkill);
    return parameters;
}

// Meant for a match already won, so the result is at least 1 and pointDifferenceOneStars plays no
// part. With thresholds 4 and 8, a difference of 1 gives one star, 4 gives two and 8 gives three.
int32_t GameParameters::GetStarCount(int32_t d) const {
    if (d >= pointDifferenceTreeStars) return 3;
    return d < pointDifferenceTwoStars ? 1 : 2;
}

// Unlike GetStarCount, this applies the one-star threshold too, so a difference below it gives 0.
int32_t GameParameters::GetStarCountWithZero(int32_t d) const {
    if (d >= pointDifferenceTreeStars) return 3;
    if (d >= pointDifferenceTwoStars) return 2;
    return d >= pointDifferenceOneStars ? 1 : 0;
}

// The whole part is the number of stars reached and the fraction is the way to the next one. With
// thresholds 2, 4 and 8, a difference of 6 lies halfway between 4 and 8 and gives 2.5, while 1
// gives 0.5.
float GameParameters::GetStarCountProgress(int32_t d) const {
    if (d >= pointDifferenceTreeStars) return 3;
    int32_t base = 0, low = 0, high = pointDifferenceOneStars;
    if (d >= pointDifferenceTwoStars) {
        base = 2, low = pointDifferenceTwoStars, high = pointDifferenceTreeStars;
    } else if (d >= pointDifferenceOneStars) {
        base = 1, low = pointDifferenceOneStars, high = pointDifferenceTwoStars;
    }
    // This avoids a division by zero when the one-star threshold is 0 and the difference is
    // negative. Other negative differences are brought to 0 by the clamp below.
    if (low == high) return static_cast<float>(base);
    const float fraction = static_cast<float>(d - low) / static_cast<float>(high - low);
    return static_cast<float>(base) + std::clamp(fraction, 0.0f, 1.0f);
}

int32_t GameParameters::GetCoinsForStars(int32_t stars) const {
    if (stars > 2) return coins3Star;
    if (stars == 2) return coins2Star;
    return stars <= 0 ? 0 : coins1Star;
}

GameParameters::TimeSpan GameParameters::timeout() const {
    return std::chrono::minutes(timeoutMinutes) + std::chrono::seconds(timeoutSeconds);
}

// A positive result is the wait that remains; zero or less means there is none. With a timeout of
// 30 minutes, a stage played 10 minutes ago gives 20 minutes, and one played 45 minutes ago gives
// -15. A stage that has a star skips the timeout altogether.
GameParameters::TimeSpan GameParameters::GetTimeTillNextMatch(const StageDefinition& stage) const {
    if (stage.stageScore().stars > 0) return TimeSpan(-1);
    return TimeSpan(TickTime::Sub(timeout().count(), stage.timeSincePlayed().count()));
}

std::string GameParameters::FormatTimeSpan(TimeSpan span) {
    // Kept where the clock's own unit still holds it.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1000;
    const TimeSpan clamped(std::clamp(span.count(), -kLimit, kLimit));
    return QZFormat::FormatTimeSpan(std::chrono::duration_cast<QZFormat::TimeSpan>(clamped));
}

GameParameters GameParameters::Clone() const {
    GameParameters copy;
    copy.pointsToWinGame = pointsToWinGame;
    copy.pointDifferenceOneStars = pointDifferenceOneStars;
    copy.pointDifferenceTwoStars = pointDifferenceTwoStars;
    copy.pointDifferenceTreeStars = pointDifferenceTreeStars;
    copy.coins1Star = coins1Star;
    copy.coins2Star = coins2Star;
    copy.coins3Star = coins3Star;
    copy.energyRequired = energyRequired;
    copy.timeoutMinutes = timeoutMinutes;
    copy.timeoutSeconds = timeoutSeconds;
    return copy;
}

void GameParameters::ReadJson(const AssetReader& reader) {
    reader.Read("pointsToWinGame", pointsToWinGame);
    reader.Read("ballsAvailable", ballsAvailable);
    reader.Read("opponentName", opponentName);
    reader.Read("opponentFlag", opponentFlag);
    reader.Read("opponentSkill", opponentSkill);
    reader.Read("pointDifferenceOneStars", pointDifferenceOneStars);
    reader.Read("pointDifferenceTwoStars", pointDifferenceTwoStars);
    reader.Read("pointDifferenceTreeStars", pointDifferenceTreeStars);
    reader.Read("coins1Star", coins1Star);
    reader.Read("coins2Star", coins2Star);
    reader.Read("coins3Star", coins3Star);
    reader.Read("energyRequired", energyRequired);
    reader.Read("coinsRequired", coinsRequired);
    reader.Read("timeoutMinutes", timeoutMinutes);
    reader.Read("timeoutSeconds", timeoutSeconds);
}

void PlayerCareerStageDefinition_StageGroupDefinition::ReadJson(const AssetReader& reader) {
    reader.Read("position", position);
    reader.Read("name", name);
    reader.Read("numberOfStarsToOpen", numberOfStarsToOpen);
    reader.Read("color", color);
}

// ---- stage --------------------------------------------------------------------------------------------

CareerScoreDAO::StageScore& StageDefinition::stageScore() const {
    // Asking for a record appends an empty one when the stage has none, so even const queries such
    // as isPassed can grow the career's list. Stages with the same stageId share a record.
    return PlayerCareer::instance().GetStageScore(stageId);
}

StageDefinition::StageProgress StageDefinition::stageProgress() const {
    return PlayerCareer::instance().GetStageProgress(stageId);
}

bool StageDefinition::isPassed() const {
    return stageScore().stars > 0;
}

// An optional stage opens once the stage named by prevStage is passed. A normal stage is open if
// it is the first, was passed before, or follows a passed one. Without the owning asset set by
// Init, neither neighbour can be looked up and the answer falls back to false.
bool StageDefinition::isActive() const {
    if (isOptional) {
        const StageDefinition* anchor = stages ? prevStage.stage(*stages) : nullptr;
        return anchor && anchor->isPassed();
    }
    if (index == 0 || isPassed()) return true;
    return stages && index - 1 < static_cast<int32_t>(stages->stages.size()) &&
           stages->stages[static_cast<size_t>(index - 1)].isPassed();
}

bool StageDefinition::isCurrent() const {
    // maxStageReached rises by one at the first win of a normal stage, so it serves as the index
    // of the next stage to beat: after the first win on stage 0 it goes from 0 to 1, and stage 1
    // is current.
    return !isOptional && index == PlayerCareer::instance().maxStageReached();
}

bool StageDefinition::canShowCoach() const {
    // The time stays 0 until StartMatch stamps it, or until MatchComplete starts the timeout of a
    // newly reached stage.
    return stageProgress().stage.lastPlayedTime == 0;
}

GameParameters::TimeSpan StageDefinition::timeSincePlayed() const {
    // For a stage with no recorded time the subtraction is from 0, so the elapsed time is the
    // whole clock value.
    return GameParameters::TimeSpan(
        TickTime::Sub(engine::Clock::UtcNowTicks(), stageProgress().stage.lastPlayedTime));
}

int32_t StageDefinition::ClampedSubStage(int32_t i) const {
    // The list must not be empty: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow. Callers check this first.
    return std::clamp(i, 0, static_cast<int32_t>(subStages.size()) - 1);
}

const StageDefinition::SubStageDefinition* StageDefinition::SubStageAt(int32_t played) const {
    return ClampedElement(subStages, played);
}

// Despite being const, this restarts a lost or finished series and saves. StartMatch raises
// playedGames before the result is known, so a running match looks like a lost series here; call
// it between matches.
const StageDefinition::SubStageDefinition* StageDefinition::GetActiveSubstage() const {
    if (subStages.empty()) return nullptr;
    StageProgress progress = stageProgress();
    if (progress.isLost() || progress.stage.playedGames >= static_cast<int32_t>(subStages.size()))
        progress.Reset();
    return SubStageAt(progress.stage.playedGames);
}

std::shared_ptr<MatchParameters> StageDefinition::GetMatchParameters() {
    // The sub-match is chosen by playedGames, so this has to run before StartMatch raises the
    // count: at 0 it picks the first sub-match, at 1 the second. The list is known to be non-empty
    // in that branch, so SubStageAt does not return null.
    const GameParameters& game = isTutorial() || subStages.empty()
                                     ? gameParams
                                     : SubStageAt(stageProgress().stage.playedGames)->gameParams;
    auto parameters = game.GetMatchParameters();
    parameters->arenaType = static_cast<ArenaType>(arena);
    // The parameters refer back to this stage, so it has to stay alive and in place while they are
    // in use.
    parameters->eventsDelegate = this;
    return parameters;
}

void StageDefinition::Init(int32_t i, const PlayerCareerStages* asset) {
    index = i;
    stages = asset;
}

void StageDefinition::StartMatch(MatchController&) {
    StageProgress progress = stageProgress();
    // Counting the match now and saving at once means that one abandoned midway leaves more played
    // than won, which isLost reports as a lost series.
    if (!subStages.empty()) progress.stage.playedGames = StoredCount::Add(progress.stage.playedGames, 1);
    progress.stage.lastPlayedTime = engine::Clock::UtcNowTicks();
    PlayerCareer::instance().Save();
}

void StageDefinition::MatchComplete(MatchController& match, int d) {
    // A draw takes this path too, since a win needs a positive difference.
    if (d <= 0) {
        // A sub-match stays played and not won: the series is lost.
        ShowLoseClasic(match);
        return;
    }
    PlayerCareer& career = PlayerCareer::instance();
    int32_t D = d;
    int32_t coins = 0;
    const SubStageDefinition* subStage = nullptr;
    if (!subStages.empty()) {
        const int32_t n = static_cast<int32_t>(subStages.size());
        StageProgress progress = stageProgress();
        const int32_t w = ClampedSubStage(progress.stage.wonGames);
        subStage = &subStages[static_cast<size_t>(w)];
        const int32_t s = subStage->gameParams.GetStarCount(d);
        CareerProgressDAO::SubStage& record = progress.GetSubStageProgress(w);
        record.playerScore = s;
        // playerScore is the star count of the current run and is cleared by Reset; opponentScore
        // keeps the best star count reached in this sub-match.
        record.opponentScore = std::max(record.opponentScore, s);
        // The old maximum must be read before it is raised below, because it decides the payment.
        // If two sub-matches were won in an earlier run, winning the first again compares 2 with 1
        // and pays nothing, while winning the third compares 2 with 3 and pays.
        const int32_t m = progress.stage.maxWonGames;
        progress.stage.wonGames = w + 1;
        if (m < w + 1) {
            // Only the first win of each sub-match pays.
            coins = subStage->gameParams.GetCoinsForStars(s);
            AddCoinsToProfile(coins);
        }
        progress.stage.maxWonGames = std::max(m, w + 1);
        // A series with sub-matches left ends here: progress and coins are saved, but the stage's
        // own stars and coins wait for the last win.
        if (w + 1 < n) {
            career.Save();
            QZPlayerSettings::instance().Save();
            ShowWinDialog(subStage, match, 0, coins, s);
            return;
        }
        // For a series, the stage's thresholds are compared with the sum of stars rather than a
        // point difference: sub-matches won with 3, 2 and 1 stars give 6.
        D = 0;
        for (int32_t i = 0; i < n; ++i) D = StoredCount::Add(D, progress.GetSubStageProgress(i).playerScore);
    }

    // This reference stays valid through the block below because next.stageProgress() can append
    // to the progress list but not to the score list that holds the stars.
    int32_t& stars = stageScore().stars;
    const bool firstWin = stars <= 0;
    if (firstWin && !isOptional) {
        int32_t& reached = career.scoreDAO.maxStageReached;
        reached = StoredCount::Add(reached, 1);
        if (stages && reached >= 0 && reached < static_cast<int32_t>(stages->stages.size())) {
            const StageDefinition& next = stages->stages[static_cast<size_t>(reached)];
            // The wait of the next stage starts when it is reached, as if it had just been played.
            if (next.startsWithTimeout)
                next.stageProgress().stage.lastPlayedTime = engine::Clock::UtcNowTicks();
        }
    }
    // GetStarCount gives at least one star, so finishing a stage marks it as passed.
    const int32_t S = gameParams.GetStarCount(D);
    if (firstWin) {
        const int32_t amount = gameParams.GetCoinsForStars(S);
        AddCoinsToProfile(amount);
        // The dialog shows one sum: 20 coins for the last sub-match and 50 for the stage appear as
        // 70.
        coins = StoredCount::Add(coins, amount);
    }
    // A worse replay keeps the earlier stars. Going from 1 to 3 reports 2 new stars; going from 3
    // to 2 keeps 3 and reports 0.
    const int32_t old = std::max(stars, 0);
    stars = std::max(old, S);
    const int32_t gained = stars - old;
    career.Save();
    QZPlayerSettings::instance().Save();
    ShowWinDialog(subStage, match, gained, coins, S);
}

void StageDefinition::ShowLoseClasic(MatchController& match) const {
    const std::string P = PlayerName();
    CareerResult result;
    result.title = name;
    if (subStages.empty()) {
        result.subtitle = OneOf({"Better luck next time!", "Good game."});
        result.text = OneOf({"Good show from " + P + ", will make it next time.",
                             "A great run from " + P + ", but loses concentration in the end.",
                             P + " shows to have great potential.", "You are bound to make it next time"});
    } else {
        StageProgress progress = stageProgress();
        // wonGames was not raised by the defeat, so it is still the index of the sub-match just
        // lost, whereas playedGames has already moved past it.
        const int32_t w = ClampedSubStage(progress.stage.wonGames);
        progress.GetSubStageProgress(w);
        const std::string& N = subStages[static_cast<size_t>(w)].name;
        result.subtitle = OneOf({"Stopped in the " + N, "Loses in the " + N});
        result.text = OneOf({"Good show from " + P + ", unfortunate drop off in the " + N + ".",
                             "A great run from " + P + ", but loses concentration in the " + N + ".",
                             " Great potential from " + P + ".", "You are bound to make it next time"});
    }
    Show(match, result);
}

void StageDefinition::ShowWinDialog(const SubStageDefinition* subStage, MatchController& match, int stars,
                                    int coins, int activeStars) const {
    const std::string P = PlayerName();
    CareerResult result;
    result.title = subStage ? subStage->name : name;
    result.activeStars = activeStars;
    result.coins = coins;
    result.newStars = stars;
    if (subStage) {
        // The position comes from pointer subtraction, so subStage must point into this stage's
        // own subStages and not at a copy. It tells whether a further sub-match can be named or
        // the whole stage has been won.
        const size_t i = static_cast<size_t>(subStage - subStages.data());
        if (i + 1 < subStages.size()) {
            const std::string& X = subStages[i + 1].name;
            result.subtitle = OneOf({"What a game for " + P + "!", "What a great Win for " + P + "!",
                                     P + " breaks through to " + X});
            result.text = OneOf({"What a great victory for " + P + " in the " + name + ".",
                                 "A tough battle for " + P + ", and an awesome win!",
                                 "One of the great games this season for " + P + "!",
                                 "One of the best games this season, a great win from " + P,
                                 "A superb victory for " + P + ", played great Bocce today!",
                                 P + " brakes to the " + X});
        } else {
            result.subtitle = P + " Wins " + name + "!";
            result.text = OneOf(
                {"Spectacular Win for " + P + "!", "Finished first in " + name + "! The crowd is estatic!"});
        }
    } else {
        const std::string& O = gameParams.opponentName;
        result.subtitle = P + " Wins against " + O + "!";
        result.text = OneOf({"What a great victory for " + P + " against " + O + ".",
                             "A tough battle for " + P + ", and an awesome win!",
                             "One of the best games this season, a great game from " + P + "!",
                             "A superb victory for " + P + ", played some great Bocce today!"});
    }
    Show(match, result);
}

StageDefinition StageDefinition::Clone() const {
    StageDefinition copy;
    copy.position = position;
    copy.stageId = stageId;
    copy.name = name;
    copy.isOptional = isOptional;
    copy.requiresMyTeam = requiresMyTeam;
    copy.minMyTeamMembers = minMyTeamMembers;
    copy.startsWithTimeout = startsWithTimeout;
    copy.coachSays = coachSays;
    copy.type = type;
    copy.flag = flag;
    copy.minAvgDifference = minAvgDifference;
    copy.prevGroup = prevGroup;
    copy.nextGroup = nextGroup;
    copy.prevStage = prevStage;
    copy.gameParams = gameParams.Clone();
    // Sub-stages are cloned one by one, so the copy owns its list and later changes to it do not
    // reach this stage.
    for (const SubStageDefinition& sub : subStages) copy.subStages.push_back(sub.Clone());
    return copy;
}

void StageDefinition::ReadJson(const AssetReader& reader) {
    reader.Read("position", position);
    reader.Read("arena", arena);
    reader.Read("stageId", stageId);
    reader.Read("name", name);
    reader.Read("isOptional", isOptional);
    reader.Read("requiresMyTeam", requiresMyTeam);
    reader.Read("minMyTeamMembers", minMyTeamMembers);
    reader.Read("startsWithTimeout", startsWithTimeout);
    reader.ReadObject("prevGroup", [this](const AssetReader& r) { prevGroup.ReadJson(r); });
    reader.ReadObject("nextGroup", [this](const AssetReader& r) { nextGroup.ReadJson(r); });
    reader.Read("coachSays", coachSays);
    reader.ReadObject("prevStage", [this](const AssetReader& r) { prevStage.ReadJson(r); });
    reader.ReadEnum("type", type, 5);
    reader.Read("flag", flag);
    reader.Read("minAvgDifference", minAvgDifference);
    reader.ReadObject("gameParams", [this](const AssetReader& r) { gameParams.ReadJson(r); });
    reader.ReadObjectList("subStages", [this](const AssetReader& r) {
        // The reference is used up before the next entry is appended, which could move the list.
        // Entries are added to those already present, so reading expects a fresh stage.
        SubStageDefinition& sub = subStages.emplace_back();
        r.Read("name", sub.name);
        r.ReadObject("gameParams", [&sub](const AssetReader& g) { sub.gameParams.ReadJson(g); });
    });
}
