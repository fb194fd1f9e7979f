#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "foundation/Singleton.h"
#include "platform/records/InAppAdsLogModel.h"
#include "platform/records/InAppAdsModel.h"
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
    // The entry under the ad's key (a panel ad's actionLink, a message ad's adUID); a missing one is
    // added with zero counts, not saved.
    AdLogModel& LogForAd(const AdConfigModel& ad);
    AdLogModel& LogForAd(const MessageAdConfigModel& ad);
    // Through the cloud-sync file layer: the log travels with the cloud copy.
    bool Save();

    int64_t lastSuccessfullPollUnixTimestamp() const;
    void setLastSuccessfullPollUnixTimestamp(int64_t timestamp);
    // Enters the entry under its adLink unless that key is present.
    void AddToDictionaryIfNeeded(AdLogModel& entry);

private:
    friend class Singleton<InAppAdLog>;
    InAppAdLog() { ReloadModel(); }

    AdLogModel& LogForKey(const std::string& key);
    void Reindex();

    SaveFile file{Filename};
};
