/*
 * Ties the story's missions, read from the asset, to their saved progress. ReadJson fills the
 * mission list without records; Validate then calls Init, which loads the progress and points each
 * mission at its record. Those pointers lead into model, so nothing may grow or replace the record
 * list without binding again.
 */
#include "profile/QZStoryAchivementsController.h"

#include "engine/core/Log.h"
#include "foundation/AssetReader.h"
#include "profile/ProfileAsset.h"

QZStoryAchivementsController* QZStoryAchivementsController::instance() {
    return ProfileAsset<QZStoryAchivementsController>::Get();
}

void QZStoryAchivementsController::SetInstanceForTests(
    std::unique_ptr<QZStoryAchivementsController> controller) {
    ProfileAsset<QZStoryAchivementsController>::Replace(std::move(controller));
}

void QZStoryAchivementsController::ReloadModel() {
    model = file.LoadOrCreate<AchivementsDAO>();
    // A save without a list leaves the optional empty, and the next line dereferences it.
    if (!model.achivements) model.achivements.emplace();
    std::vector<AchivementDAO>& records = *model.achivements;
    // Every record first, then the binding: the list must not move once missions point into it.
    if (records.size() < achivements.size()) records.resize(achivements.size());
    for (size_t i = 0; i < achivements.size(); ++i)
        achivements[i].Init(this, &records[i], static_cast<int32_t>(i));
}

void QZStoryAchivementsController::Save() {
    file.Save(model);
}

// Story order decides: with missions 0 and 2 finished, mission 1 is active.
GenericAchivement* QZStoryAchivementsController::activeAchivement() {
    for (GenericAchivement& mission : achivements)
        if (!mission.isFinished()) return &mission;
    return nullptr;
}

void QZStoryAchivementsController::ReadJson(const AssetReader& reader) {
    // Built aside and moved in whole, so the current list stays as it is while entries are read.
    std::vector<GenericAchivement> read;
    reader.ReadObjectList("achivements", [&read](const AssetReader& entry) {
        GenericAchivement mission;
        mission.ReadJson(entry);
        read.push_back(std::move(mission));
    });
    achivements = std::move(read);
}

void QZStoryAchivementsController::Validate() {
    for (const GenericAchivement& mission : achivements)
        if (mission.stepsRequired() <= 0)
            engine::Log::Warning("Story mission \"" + mission.name +
                                 "\" needs no steps and counts as finished");
    Init();
}
