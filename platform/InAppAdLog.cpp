#include "platform/InAppAdLog.h"

void InAppAdLog::ReloadModel() {
    std::optional<InAppAdsLogModel> loaded = file.Load<InAppAdsLogModel>();
    model = loaded ? std::move(*loaded) : InAppAdsLogModel{};
    if (!loaded) file.SaveFresh(model);
    if (!model.adLog) model.adLog = std::vector<AdLogModel>{};
    adLogs.clear();
    for (AdLogModel& entry : *model.adLog)
        if (entry.adLink) adLogs.emplace(*entry.adLink, &entry);
}
