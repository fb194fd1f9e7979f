/*
 * Decides whether files in a cloud answer may be taken, giving the reason as text or an empty
 * string for yes. The checks run from name to list to data, and the first failure is the one
 * reported.
 */
#include "savedata/CloudSyncFileCheck.h"

#include <algorithm>

#include "foundation/QZLocalFileIO.h"
#include "savedata/records/Base64.h"

std::string CloudSyncFileCheck::WhyRefused(const CloudSyncData::CloudSyncFile& file,
                                           const std::vector<std::string>* syncList) {
    const std::string key = file.key.value_or("");
    // Only the first bytes of a hostile name go into the log, without control characters.
    std::string shown = key.substr(0, 80);
    // Taking unsigned char keeps bytes from 0x80 up from counting as negative and being replaced.
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
    shown = "\"" + shown + "\"";
    if (std::string why = QZLocalFileIO::CheckFileName(key); !why.empty())
        return "the server's file " + shown + " is refused: " + why;
    // A null list skips this check.
    if (syncList && std::find(syncList->begin(), syncList->end(), key) == syncList->end())
        return "the server's file " + shown + " is not one of the synced files";
    if (!Bytes(file)) return "the data of the server's file " + shown + " is not Base64";
    return {};
}

std::string CloudSyncFileCheck::WhyRefused(const CloudSyncData& answer,
                                           const std::vector<std::string>* syncList) {
    // One refused file refuses the whole answer; an answer without files passes.
    for (const CloudSyncData::CloudSyncFile& file : answer.files)
        if (std::string why = WhyRefused(file, syncList); !why.empty()) return why;
    return {};
}

std::optional<std::vector<uint8_t>> CloudSyncFileCheck::Bytes(const CloudSyncData::CloudSyncFile& file) {
    return Base64::DecodeBytes(file.data.value_or(""));
}
