#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the merge rules read of a cloud-sync variant: the server's copy of a saved file.
class QZCloudSyncServerCopy {
public:
    virtual ~QZCloudSyncServerCopy() = default;
    // The decoded data of the file's last known server copy; none without one.
    virtual std::optional<std::vector<uint8_t>> GetServerBytes(const std::string& name) = 0;
};
