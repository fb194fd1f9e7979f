#pragma once
#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "platform/InAppAdsLogModel.h"
#include "savedata/SaveFile.h"

// The counts of the cross-promotion ads, kept in "AdLog.bytes".
class InAppAdLog : public Singleton<InAppAdLog> {
public:
    static constexpr const char* Filename = "AdLog.bytes";

    InAppAdsLogModel model;
    // The entries of model.adLog by their key; they point into that list.
    std::map<std::string, AdLogModel*> adLogs;

    // Loads the log again (a fresh one, written at once, when the file is missing or bad).
    void ReloadModel();

private:
    friend class Singleton<InAppAdLog>;
    InAppAdLog() { ReloadModel(); }

    SaveFile file{Filename};
};
