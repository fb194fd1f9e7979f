#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/records/BackendStorageRecords.h"
#include "engine/core/Clock.h"
#include "foundation/Singleton.h"

// Response bytes kept across restarts in one file of the data folder, written whole after every change
// through the plain file layer. Entries go only when a lookup finds them expired or damaged.
class QZRequestFileCache : public SingletonInit<QZRequestFileCache> {
public:
    using TimeSpan = engine::Clock::Duration;

    static constexpr const char* kDefaultFilename = "requestFileCache.bytes";

    // Public so that the image cache can keep a second one over its own file.
    QZRequestFileCache() = default;

    std::string filename = kDefaultFilename;
    RequestCache cache;

    // Loads the file; a missing or undecodable one starts an empty cache, written at once.
    void Init() override;

    // Updates the first entry of the key, or appends one; then writes the file.
    void Put(const std::string& key, const std::string& bytes, TimeSpan timeToLive);

    // The live bytes of the key when bytes are asked for (std::string or std::vector<uint8_t>); none for
    // any other type. An expired or damaged entry is removed and the file written.
    template <class T>
    std::optional<T> Get(const std::string& key) {
        std::optional<std::string> bytes = GetBytes(key);
        if constexpr (std::is_same_v<T, std::string>) {
            return bytes;
        } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
            if (!bytes) return std::nullopt;
            return std::vector<uint8_t>(bytes->begin(), bytes->end());
        } else {
            return std::nullopt;
        }
    }

    // The first entry of the key; none without one.
    RequestCache::Request* GetRequest(const std::string& key);
    // Expiry minus now (negative once past); zero without an entry.
    TimeSpan GetTimeToLive(const std::string& key);
    // Expired from the expiry instant on.
    static bool IsExpired(const RequestCache::Request& entry);
    int Count() const;
    void Save();
    // Drops the key's first entry and writes the file; nothing without one.
    void Remove(const std::string& key);

private:
    std::optional<std::string> GetBytes(const std::string& key);
    void Remove(const RequestCache::Request* entry);
};
