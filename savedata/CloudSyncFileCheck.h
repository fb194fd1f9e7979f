#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "savedata/records/CloudSyncData.h"

// What a cloud-save answer may carry into this device. Answers come from outside, so a file is taken
// only when its key is a flat file name (and, where the caller names them, one of the synced files) and its
// data is standard Base64: the server can never reach outside the save files.
class CloudSyncFileCheck {
public:
    // Why `file` can't be taken, or "" when it can. `syncList` none: any flat name will do.
    static std::string WhyRefused(const CloudSyncData::CloudSyncFile& file,
                                  const std::vector<std::string>* syncList);
    // The first refusal among the answer's files, or "".
    static std::string WhyRefused(const CloudSyncData& answer, const std::vector<std::string>* syncList);
    // The file's bytes; none when its data is not Base64. Absent data is an empty file.
    static std::optional<std::vector<uint8_t>> Bytes(const CloudSyncData::CloudSyncFile& file);
};
