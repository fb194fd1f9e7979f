/*
 * Holds the career's score and progress records in memory, finds or creates the entry of a stage
 * by name, and writes both files together. The stage view changes a progress entry in place, and
 * its Reset and MakeSane save through the PlayerCareer singleton.
 */
#include "profile/PlayerCareer.h"

#include <algorithm>
#include <cstdint>

#include "profile/PlayerCareerStageDefinition.h"
#include "profile/StoredCount.h"

namespace {

// The first entry named `name`, appended when there is none.
template <class T>
T& FindOrAdd(std::optional<std::vector<T>>& list, const std::string& name) {
    // Appending can move the entries, so a reference from an earlier call on the same list may
    // dangle after this one.
    if (!list) list.emplace();
    for (T& entry : *list)
        if (entry.name && *entry.name == name) return entry;
    T& added = list->emplace_back();
    added.name = name;
    return added;
}

}  // namespace

void PlayerCareer_StageProgress::Reset() {
    // maxWonGames and the sub-matches' opponentScore survive a reset, so a replayed series is not
    // paid as a first win again.
    stage.playedGames = 0;
    stage.wonGames = 0;
    if (stage.subStages)
        for (CareerProgressDAO::SubStage& sub : *stage.subStages) sub.playerScore = 0;
    PlayerCareer::instance().Save();
}

void PlayerCareer_StageProgress::MakeSane(
    const PlayerCareerStageDefinition_StageDefinition& stageDefinition) {
    if (isLost()) Reset();
    stage.playedGames = std::max(stage.playedGames, stage.wonGames);
    const int n = static_cast<int>(stageDefinition.subStages.size());
    if (n > 0) {
        // Both counters end as valid sub-match indices: in a series of 3, a finished run with 3
        // played and 3 won becomes 2 and 2.
        stage.playedGames = std::min(stage.playedGames, n - 1);
        stage.wonGames = std::min(stage.wonGames, n - 1);
    }
    PlayerCareer::instance().Save();
}

CareerProgressDAO::SubStage& PlayerCareer_StageProgress::GetSubStageProgress(int index) {
    if (!stage.subStages) stage.subStages.emplace();
    // Index 2 on a list of one entry grows it to three and returns the third; a negative index is
    // treated as 0.
    const size_t needed = static_cast<size_t>(std::max(index, 0)) + 1;
    if (stage.subStages->size() < needed) stage.subStages->resize(needed);
    return (*stage.subStages)[needed - 1];
}

void PlayerCareer::ReloadModels() {
    std::optional<CareerScoreDAO> scores = scoreFile.Load<CareerScoreDAO>();
    scoreDAO = scores ? std::move(*scores) : CareerScoreDAO{};
    std::optional<CareerProgressDAO> progress = progressFile.Load<CareerProgressDAO>();
    progressDAO = progress ? std::move(*progress) : CareerProgressDAO{};
}

void PlayerCareer::Save() {
    scoreFile.Save(scoreDAO);
    progressFile.Save(progressDAO);
}

CareerScoreDAO::StageScore& PlayerCareer::GetStageScore(const std::string& name) {
    return FindOrAdd(scoreDAO.stageScores, name);
}

PlayerCareer::StageProgress PlayerCareer::GetStageProgress(const std::string& name) {
    return StageProgress(FindOrAdd(progressDAO.stageProgress, name));
}

int PlayerCareer::TotalNumberOfStars() const {
    // Summed wide: the counts come from a file.
    int64_t total = 0;
    if (scoreDAO.stageScores)
        for (const CareerScoreDAO::StageScore& score : *scoreDAO.stageScores) total += score.stars;
    return StoredCount::Clamp(total);
}
