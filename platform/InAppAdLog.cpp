#include "platform/InAppAdLog.h"

void InAppAdLog::ReloadModel() {
    model = file.LoadOrCreate<InAppAdsLogModel>();
    if (!model.adLog) model.adLog = std::vector<AdLogModel>{};
    adLogs.clear();
    for (AdLogModel& entry : *model.adLog)
        if (entry.adLink) adLogs.emplace(*entry.adLink, &entry);
}
