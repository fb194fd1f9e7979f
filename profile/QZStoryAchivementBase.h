#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "match/services/MatchParameters.h"
#include "savedata/records/AchivementsDAO.h"

class QZStoryAchivementsController;

// One story mission: introduced by its dialogue scene, then finished by winning matches or coins. Its
// progress is the record bound to it by position in "storyachivements.bytes".
class QZStoryAchivementBase {
public:
    // The report of one finished match.
    struct GameFinishedParams {
        std::shared_ptr<MatchParameters> initParameters;
        bool isPlayerWinner = false;
        int32_t coinsWon = 0;
    };

    virtual ~QZStoryAchivementBase() = default;

    std::string name;
    std::string description;
    std::string androidId;
    std::string iosId;
    // Position in the story and the key of the mission's dialogue scene.
    int32_t index = 0;
    // Not owned: the controller's record, bound by Init.
    AchivementDAO* model = nullptr;
    QZStoryAchivementsController* achivementController = nullptr;

    const std::string& achivementId() const { return androidId; }

    virtual std::string GetDescription() const { return description; }
    virtual void ReportSetupFinished() {}
    virtual int32_t stepsRequired() const { return 1; }
    virtual void ReportGameFinished(const GameFinishedParams& params);
    virtual void CheckFinished() {}

    void Init(QZStoryAchivementsController* controller, AchivementDAO* record, int32_t position);
    void Save();
    bool isReported() const { return Reported() > 0; }
    bool isFinished() const { return Completed() >= stepsRequired(); }
    // 0 to 1.
    float progress() const;
    // Marks the mission introduced and saves.
    void ReportAll();
    int32_t stepsToReport() const;
    int32_t stepsToSync() const;
    bool isSync() const;
    void reportSteps(int32_t steps);
    void syncSteps(int32_t steps);

protected:
    // A mission not bound yet reads as untouched.
    int32_t Completed() const { return model ? model->numStepsCompleted : 0; }
    int32_t Reported() const { return model ? model->numStepsReported : 0; }
    int32_t Synced() const { return model ? model->numStepsSync : 0; }
};
