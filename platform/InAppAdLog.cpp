/*
 * Keeps the ad log as a loaded list plus an index of pointers into it. Whatever replaces or grows
 * the list must be followed by Reindex, or the index dangles.
 */
#include "platform/InAppAdLog.h"

void InAppAdLog::ReloadModel() {
    model = file.LoadOrCreate<InAppAdsLogModel>();
    if (!model.adLog) model.adLog = std::vector<AdLogModel>{};
    Reindex();
}

void InAppAdLog::Reindex() {
    adLogs.clear();
    for (AdLogModel& entry : *model.adLog) AddToDictionaryIfNeeded(entry);
}

// An entry without a link stays in the list but cannot be found by key; of two with the same key
// the first wins.
void InAppAdLog::AddToDictionaryIfNeeded(AdLogModel& entry) {
    if (entry.adLink) adLogs.emplace(*entry.adLink, &entry);
}

// The returned reference holds only until the next new key or reload, since either can move the
// entries.
AdLogModel& InAppAdLog::LogForKey(const std::string& key) {
    if (auto found = adLogs.find(key); found != adLogs.end()) return *found->second;
    if (!model.adLog) model.adLog = std::vector<AdLogModel>{};
    AdLogModel entry;
    entry.adLink = key;
    model.adLog->push_back(std::move(entry));
    // The list may have moved its entries.
    Reindex();
    return *adLogs.at(key);
}

AdLogModel& InAppAdLog::LogForAd(const AdConfigModel& ad) {
    return LogForKey(ad.actionLink.value_or(""));
}

AdLogModel& InAppAdLog::LogForAd(const MessageAdConfigModel& ad) {
    return LogForKey(ad.adUID.value_or(""));
}

bool InAppAdLog::Save() {
    return file.Save(model);
}

int64_t InAppAdLog::lastSuccessfullPollUnixTimestamp() const {
    return model.lastSuccessfullsuccessPollUnixTimestamp;
}

// Writes the whole model, so counts changed since the last save go out too.
void InAppAdLog::setLastSuccessfullPollUnixTimestamp(int64_t timestamp) {
    model.lastSuccessfullsuccessPollUnixTimestamp = timestamp;
    Save();
}
