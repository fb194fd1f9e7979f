#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture.h"
#include "foundation/BehaviourSingleton.h"

// Downloads lists of images a few at a time and reports each increment as it completes, one list after
// another in the order they were handed in. Each list gets a ticket by which it can be stopped. Images are
// kept in the memory request cache under their URL, so a list seen before completes without transfers.
class QZFetchTextureIncremental : public BehaviourSingletonInit<QZFetchTextureIncremental> {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    struct TextureRequest {
        int32_t textureSetId = 0;  // the caller's tag
        std::string url;
    };
    struct TextureResult {
        int32_t textureSetId = 0;
        TexturePtr texture;  // null when the download failed
    };
    // The results of one increment, in the order the downloads finished (null for an empty list), and
    // whether this was the list's last increment.
    using OnIncrementComplete = std::function<void(const std::vector<TextureResult>* results, bool last)>;

    struct Request {
        // The caller's list, shared rather than copied.
        std::shared_ptr<const std::vector<TextureRequest>> request;
        OnIncrementComplete incrementCallback;
        // The increment in progress; none before the first starts.
        std::shared_ptr<std::vector<TextureResult>> result;
        int32_t currentIncrement = 0;  // increments completed
    };

    int32_t texturesInOneIncrement = 4;
    engine::Clock::Duration cacheTimeToLive = std::chrono::hours(6);
    int32_t nextUnusedTicket = 0;
    std::map<int32_t, Request> requests;
    std::deque<int32_t> idTickets;
    int32_t currentTicket = -1;  // -1 when idle
    // Each download gives up after this long without an answer; it then counts as failed.
    float downloadTimeoutSec = 15;

    // Logs "clear cache". The engine keeps no cache of downloaded files of its own, so there is nothing
    // else to clear.
    void Init() override;

    // Queues the list and gives its ticket; an idle fetcher starts on it at once (a list whose images
    // are all cached then completes within this call).
    int32_t GetTicketForFetchTexturesQueue(std::shared_ptr<const std::vector<TextureRequest>> list,
                                           OnIncrementComplete incrementCallback);
    // The list in progress: its downloads stop, it is dropped and the next list starts. A waiting list is
    // only dropped; the list in progress goes on.
    void StopRequest(int32_t ticket);
    // The list in progress: its downloads stop and it never completes (nothing else starts).
    void StopCoroutinesForTicket(int32_t ticket);

    // The image kept under the URL in the memory request cache; null for none or an empty URL.
    static TexturePtr TryGetFromCache(const std::string& url);
    // Keeps a successful download's image under its URL for cacheTimeToLive.
    void TryCacheTexture(const std::string& url, bool failed, const TexturePtr& texture);

private:
    // At least one image an increment, whatever the field says.
    int32_t Step() const { return std::max(texturesInOneIncrement, 1); }
    bool IsCurrentIncrement(const std::shared_ptr<std::vector<TextureResult>>& increment) const;
    void BeginProcessingNewRequest();
    void FetchIncrement();
    engine::Routine Download(TextureRequest texture);
    void ReceiveTexture(TextureResult result);
    void OnIncrementGetFinished();
};
