/*
 * Works out an achievement's progress and the steps still to be reported or synced by comparing
 * completed steps with the counts in its record. Init must supply record and controller first;
 * without them the writing methods do nothing.
 */
#include "profile/QZStoryAchivementBase.h"

#include <algorithm>

#include "profile/QZStoryAchivementsController.h"
#include "profile/StoredCount.h"

void QZStoryAchivementBase::ReportGameFinished(const GameFinishedParams& /*params*/) {
    CheckFinished();
}

void QZStoryAchivementBase::Init(QZStoryAchivementsController* controller, AchivementDAO* record,
                                 int32_t position) {
    achivementController = controller;
    model = record;
    index = position;
}

void QZStoryAchivementBase::Save() {
    if (achivementController) achivementController->Save();
}

float QZStoryAchivementBase::progress() const {
    if (isFinished()) return 1;
    // The divisor is at least 1, so zero required steps cannot divide by zero; 3 of 4 steps give
    // 0.75.
    const float fraction = static_cast<float>(Completed()) / static_cast<float>(std::max(stepsRequired(), 1));
    return std::clamp(fraction, 0.0f, 1.0f);
}

void QZStoryAchivementBase::ReportAll() {
    if (!model) return;
    model->numStepsReported = stepsRequired();
    Save();
}

int32_t QZStoryAchivementBase::stepsToReport() const {
    // With 10 completed and 7 reported, 3 remain; a reported count that is ahead gives 0, not a
    // negative number.
    return std::max<int32_t>(0, StoredCount::Add(Completed(), -static_cast<int64_t>(Reported())));
}

int32_t QZStoryAchivementBase::stepsToSync() const {
    return std::max<int32_t>(0, StoredCount::Add(Completed(), -static_cast<int64_t>(Synced())));
}

bool QZStoryAchivementBase::isSync() const {
    return StoredCount::Add(Completed(), -static_cast<int64_t>(Synced())) <= 0;
}

void QZStoryAchivementBase::reportSteps(int32_t steps) {
    // Changes the record in memory only; unlike ReportAll, it leaves Save to the caller.
    if (model) model->numStepsReported = StoredCount::Add(model->numStepsReported, steps);
}

void QZStoryAchivementBase::syncSteps(int32_t steps) {
    if (model) model->numStepsSync = StoredCount::Add(model->numStepsSync, steps);
}
