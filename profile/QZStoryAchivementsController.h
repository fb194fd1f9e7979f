#pragma once
#include <memory>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "profile/GenericAchivement.h"
#include "savedata/records/AchivementsDAO.h"
#include "savedata/SaveFile.h"

// The story: the missions of the built-in asset "StoryAchivements" in story order, and their progress
// ("storyachivements.bytes"), record i belonging to mission i.
class QZStoryAchivementsController : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "StoryAchivements";
    static constexpr const char* Filename = "storyachivements.bytes";

    AchivementsDAO model;
    std::vector<GenericAchivement> achivements;

    // Loaded on first use, then bound to its progress. Null when the asset is missing or unreadable
    // (logged once): then there is no story and no match counts towards one.
    static QZStoryAchivementsController* instance();
    // Tests: uses `controller` (bound at once; null: none) until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<QZStoryAchivementsController> controller);

    void Init() { ReloadModel(); }
    // Loads the progress and binds record i to mission i; a longer record list keeps its extra records.
    void ReloadModel();
    void Save();
    // The first unfinished mission; null when all are finished.
    GenericAchivement* activeAchivement();

    void ReadJson(const AssetReader& reader) override;
    // The loader's step after each load: logs missions that are finished before they start, then Init.
    void Validate();

private:
    SaveFile file{Filename};
};
