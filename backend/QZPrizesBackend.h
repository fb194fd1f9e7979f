#pragma once
#include "backend/BackendStorageRecords.h"
#include "foundation/BehaviourSingleton.h"
#include "savedata/SaveFile.h"

// Competition prizes: the result of the last finished competition is kept in "winningsDao.bytes" until
// it is paid.
class QZPrizesBackend : public BehaviourSingletonInit<QZPrizesBackend> {
public:
    // Which prize call serves: prizes as one leaderboard, or as segmented leaderboards.
    enum class DataProvider { NonSegmented = 0, Segmented = 1 };

    static constexpr const char* WinningsFilename = "winningsDao.bytes";

    WinningsDAO winningsModel;

    void Init() override { ReloadModel(); }
    // Loads the stored result again (an empty one, written at once, when the file is missing or bad).
    void ReloadModel();

private:
    SaveFile file{WinningsFilename};
};
