#pragma once
#include <string>

#include "foundation/Singleton.h"
#include "savedata/records/CareerProgressDAO.h"
#include "savedata/records/CareerScoreDAO.h"
#include "savedata/SaveFile.h"

class PlayerCareerStageDefinition_StageDefinition;

// A view over one stage's progress record; it holds nothing of its own.
class PlayerCareer_StageProgress {
public:
    explicit PlayerCareer_StageProgress(CareerProgressDAO::Stage& stage) : stage(stage) {}

    // A series was started and not won.
    bool isLost() const { return stage.wonGames < stage.playedGames; }
    bool IsWon(int substageCount) const { return stage.wonGames >= substageCount; }
    bool IsMaxWon(int index) const { return index == stage.maxWonGames; }
    bool IsActive(int index) const { return index == stage.wonGames; }
    bool IsPassed(int index) const { return index < stage.wonGames; }
    bool IsLocked(int index) const { return stage.wonGames < index; }

    // Back to the first sub-match of the series; saves.
    void Reset();
    // Resets a lost series and brings the counters into the series' range; saves.
    void MakeSane(const PlayerCareerStageDefinition_StageDefinition& stageDefinition);
    // Grows the list with fresh entries up to index; not saved.
    CareerProgressDAO::SubStage& GetSubStageProgress(int index);

    CareerProgressDAO::Stage& stage;
};

// The owner of the career's two save files: the stars per stage ("cs.bytes") and the runs through the
// stages ("pg.bytes"). Both are loaded once; a missing or unreadable file starts an empty record that is
// written only by the first save.
class PlayerCareer : public SingletonInit<PlayerCareer> {
public:
    using StageProgress = PlayerCareer_StageProgress;

    static constexpr const char* scoreFilename = "cs.bytes";
    static constexpr const char* progressFilename = "pg.bytes";

    void Init() override { ReloadModels(); }
    void ReloadModels();
    // Both records through the cloud-sync layer, the scores first.
    void Save();

    // The stage's record, appended when there is none (not saved). The reference stays valid until the
    // next record is appended.
    CareerScoreDAO::StageScore& GetStageScore(const std::string& name);
    StageProgress GetStageProgress(const std::string& name);
    int TotalNumberOfStars() const;
    int maxStageReached() const { return scoreDAO.maxStageReached; }
    std::string careerProgressFilename() const { return scoreFilename; }

    CareerScoreDAO scoreDAO;
    CareerProgressDAO progressDAO;

private:
    SaveFile scoreFile{scoreFilename};
    SaveFile progressFile{progressFilename};
};
