#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "match/services/MatchEventsDelegate.h"
#include "match/services/MatchParameters.h"
#include "profile/CareerResultDisplay.h"
#include "profile/TickTime.h"
#include "savedata/records/CareerScoreDAO.h"

class AssetReader;
class MatchController;
class PlayerCareerStages;
class PlayerCareer_StageProgress;

// The career stages as the "PlayerCareerStages" asset defines them. The nested types are defined at
// namespace scope under joined names (the asset holds stages that name other stages of the asset) and
// reached through the holders' aliases: PlayerCareerStageDefinition::StageDefinition and so on.

class PlayerCareerStageDefinition_StageDefinition;
class PlayerCareerStageDefinition_StageGroupDefinition;

// Only Tutorial changes behaviour: it starts at once, whatever its waiting time.
enum class PlayerCareerStageDefinition_StageType : int32_t {
    OpponentChallenge = 0,
    Tournament = 1,
    HitTargets = 2,
    ReturnBalls = 3,
    Tutorial = 4,
};

// A stage of the asset: a main stage (NormalStages) or an optional one, by its index in that list.
struct PlayerCareerStages_PlayerCareerStageId {
    enum class ListType : int32_t { NormalStages = 0, OptionalStages = 1 };

    ListType listType = ListType::NormalStages;
    int32_t index = 0;

    // The element of the list at index clamped into it; null for an empty list.
    const PlayerCareerStageDefinition_StageDefinition* stage(const PlayerCareerStages& stages) const;
    void ReadJson(const AssetReader& reader);
};

// A group of the asset by its index; a negative index names none.
struct PlayerCareerStages_StageGroupId {
    int32_t index = -1;

    // Null for a negative index or an asset without groups; otherwise the group at index clamped.
    const PlayerCareerStageDefinition_StageGroupDefinition* group(const PlayerCareerStages& stages) const;
    void ReadJson(const AssetReader& reader);
};

// The settings of one career match and its stars and coins.
class PlayerCareerStageDefinition_GameParameters {
public:
    using TimeSpan = TickTime::TimeSpan;

    int32_t pointsToWinGame = 11;
    int32_t ballsAvailable = 1;
    std::string opponentName;
    int32_t opponentFlag = 0;
    std::string opponentSkill;
    int32_t pointDifferenceOneStars = 0;
    int32_t pointDifferenceTwoStars = 1;
    int32_t pointDifferenceTreeStars = 2;
    int32_t coins1Star = 10;
    int32_t coins2Star = 15;
    int32_t coins3Star = 20;
    int32_t energyRequired = 10;
    int32_t coinsRequired = 0;
    int32_t timeoutMinutes = 0;
    int32_t timeoutSeconds = 0;

    // An arcade match against the opponent with the profile's name and flag.
    std::shared_ptr<MatchParameters> GetMatchParameters() const;
    std::shared_ptr<MatchParameters> GetMatchParameters(
        const PlayerCareerStageDefinition_StageDefinition&) const {
        return GetMatchParameters();
    }

    // d is the human's points minus the opponent's.
    int32_t GetStarCount(int32_t pointDifference) const;
    int32_t GetStarCountWithZero(int32_t pointDifference) const;
    float GetStarCountProgress(int32_t pointDifference) const;
    int32_t GetCoinsForStars(int32_t stars) const;

    TimeSpan timeout() const;
    // Positive while the stage may not start yet; -1 tick for a stage with stars.
    TimeSpan GetTimeTillNextMatch(const PlayerCareerStageDefinition_StageDefinition& stage) const;
    // A wait as the career shows it ([dd:][hh:]mm:ss); any span, however far a saved time lies off.
    static std::string FormatTimeSpan(TimeSpan span);

    // The thresholds, coins, energy and timeout; the opponent keeps the defaults.
    PlayerCareerStageDefinition_GameParameters Clone() const;
    void ReadJson(const AssetReader& reader);
};

class PlayerCareerStageDefinition_StageGroupDefinition {
public:
    engine::Vector3 position;
    std::string name;
    int32_t numberOfStarsToOpen = 0;
    engine::Color color{0, 0, 1, 1};

    PlayerCareerStageDefinition_StageGroupDefinition Clone() const { return *this; }
    void ReadJson(const AssetReader& reader);
};

// One stage: a match against a named opponent or a series of matches (sub-stages) won in a row. It is the
// events delegate of the matches it starts, and books their results.
class PlayerCareerStageDefinition_StageDefinition : public MatchEventsDelegate {
public:
    using StageType = PlayerCareerStageDefinition_StageType;
    using GameParameters = PlayerCareerStageDefinition_GameParameters;
    using StageProgress = PlayerCareer_StageProgress;

    struct SubStageDefinition {
        std::string name;
        GameParameters gameParams;

        SubStageDefinition Clone() const { return {name, gameParams.Clone()}; }
    };

    engine::Vector3 position;
    int32_t arena = 0;
    std::string stageId;
    std::string name;
    bool isOptional = false;
    bool requiresMyTeam = false;
    int32_t minMyTeamMembers = 0;
    bool startsWithTimeout = false;
    PlayerCareerStages_StageGroupId prevGroup;
    PlayerCareerStages_StageGroupId nextGroup;
    std::string coachSays;
    PlayerCareerStages_PlayerCareerStageId prevStage;
    StageType type = StageType::OpponentChallenge;
    int32_t flag = 0;
    float minAvgDifference = 10;
    GameParameters gameParams;
    // Set by the asset's init step; the stages live in the asset for the process.
    const PlayerCareerStages* stages = nullptr;
    int32_t index = 0;
    std::vector<SubStageDefinition> subStages;

    // The stage's records, made when missing (not saved by the lookup). The score stays valid until
    // another stage's score is first looked up.
    CareerScoreDAO::StageScore& stageScore() const;
    StageProgress stageProgress() const;
    bool isPassed() const;
    bool isActive() const;
    bool isCurrent() const;
    bool canShowCoach() const;
    bool hasEnoughTeamMembersToPlay() const { return true; }
    GameParameters::TimeSpan timeSincePlayed() const;
    bool isTutorial() const { return type == StageType::Tutorial; }

    // Null without sub-stages; resets a lost or finished series first.
    const SubStageDefinition* GetActiveSubstage() const;
    // The sub-stage a series is at (played clamped into the list); null without sub-stages.
    const SubStageDefinition* SubStageAt(int32_t played) const;
    // The match of the stage, or of the series' next sub-match, with this stage as its events delegate.
    std::shared_ptr<MatchParameters> GetMatchParameters();
    void Init(int32_t index, const PlayerCareerStages* stages);

    void StartMatch(MatchController& match) override;
    void MatchComplete(MatchController& match, int totalScoreDifference) override;
    // Show the result of a lost or a won match through the career result display (CareerResultDisplay).
    void ShowLoseClasic(MatchController& match) const;
    void ShowWinDialog(const SubStageDefinition* subStage, MatchController& match, int stars, int coins,
                       int activeStars) const;

    // The authored fields; the asset's numbering and the arena keep their defaults.
    PlayerCareerStageDefinition_StageDefinition Clone() const;
    void ReadJson(const AssetReader& reader);

private:
    // The index of a series' sub-match, clamped into the list (a file may hold any count).
    int32_t ClampedSubStage(int32_t index) const;
};

class PlayerCareerStageDefinition {
public:
    using StageType = PlayerCareerStageDefinition_StageType;
    using GameParameters = PlayerCareerStageDefinition_GameParameters;
    using StageGroupDefinition = PlayerCareerStageDefinition_StageGroupDefinition;
    using StageDefinition = PlayerCareerStageDefinition_StageDefinition;
};
