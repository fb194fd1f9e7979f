/*
 * Fetches queued lists of images one list at a time, in increments of Step() downloads.
 * GetTicketForFetchTexturesQueue stores a list and queues its ticket, BeginProcessingNewRequest
 * makes the next live ticket current, and FetchIncrement starts a Download for the images of one
 * increment. Finished images meet in ReceiveTexture, which calls OnIncrementGetFinished once the
 * increment is full; that reports to the caller and goes on with the next increment or list.
 * Cached images can take this whole path inside one call, so callbacks may run nested and the
 * state is looked up again after them.
 */
#include "backend/QZFetchTextureIncremental.h"

#include <algorithm>

#include "backend/QZRequestCache.h"
#include "backend/TextureRequest.h"
#include "foundation/QZDebug.h"

using Status = QZServerRequestsBackend::ServerRequest::RequestStatus;

void QZFetchTextureIncremental::Init() {
    QZDebug::DebugLog("clear cache");
}

int32_t QZFetchTextureIncremental::GetTicketForFetchTexturesQueue(
    std::shared_ptr<const std::vector<TextureRequest>> list, OnIncrementComplete incrementCallback) {
    // A null list counts as an empty one, which still reports once, with null results and `last`
    // set.
    if (!list) list = std::make_shared<const std::vector<TextureRequest>>();
    QZDebug::DebugLog(static_cast<int>(list->size()));
    const int32_t ticket = nextUnusedTicket++;
    requests[ticket] = Request{std::move(list), std::move(incrementCallback), nullptr, 0};
    idTickets.push_back(ticket);
    // The list must be in the map and the queue by now: it may start and even finish inside this
    // call, so the callback can run before the caller has the ticket.
    if (currentTicket == -1) BeginProcessingNewRequest();
    return ticket;
}

void QZFetchTextureIncremental::StopRequest(int32_t ticket) {
    if (ticket == currentTicket) {
        // Stopping comes before the next list starts, because ReceiveTexture goes by currentTicket
        // alone and would count a leftover download towards the new list.
        StopAllRoutines();
        requests.erase(ticket);
        BeginProcessingNewRequest();
        return;
    }
    // A waiting ticket is skipped when its turn comes.
    requests.erase(ticket);
}

void QZFetchTextureIncremental::StopCoroutinesForTicket(int32_t ticket) {
    // currentTicket keeps its value, so waiting lists stay queued until StopRequest is called with
    // this ticket.
    if (ticket == currentTicket) StopAllRoutines();
}

QZFetchTextureIncremental::TexturePtr QZFetchTextureIncremental::TryGetFromCache(const std::string& url) {
    if (url.empty()) return nullptr;
    return QZRequestCache::instance().Get<TexturePtr>(url).value_or(nullptr);
}

void QZFetchTextureIncremental::TryCacheTexture(const std::string& url, bool failed,
                                                const TexturePtr& texture) {
    if (failed || url.empty() || !texture) return;
    QZRequestCache::instance().Put(url, texture, cacheTimeToLive);
}

// Compares the vector's identity, not its contents: FetchIncrement makes a new one per increment,
// so a finished increment, a stopped list and a newer list all fail the test. The caller's shared
// pointer keeps the old address from being reused.
bool QZFetchTextureIncremental::IsCurrentIncrement(
    const std::shared_ptr<std::vector<TextureResult>>& increment) const {
    auto found = requests.find(currentTicket);
    return found != requests.end() && found->second.result == increment;
}

void QZFetchTextureIncremental::BeginProcessingNewRequest() {
    currentTicket = -1;
    while (!idTickets.empty()) {
        const int32_t ticket = idTickets.front();
        idTickets.pop_front();
        if (requests.count(ticket)) {
            currentTicket = ticket;
            break;
        }
    }
    if (currentTicket == -1) return;
    // An empty list starts no download that could reach ReceiveTexture, so it is finished
    // directly.
    if (requests[currentTicket].request->empty())
        OnIncrementGetFinished();
    else
        FetchIncrement();
}

void QZFetchTextureIncremental::FetchIncrement() {
    auto found = requests.find(currentTicket);
    if (found == requests.end()) return;
    Request& current = found->second;
    current.result = std::make_shared<std::vector<TextureResult>>();
    // Held here: a download that completes at once may end the list, and the callback may drop it.
    auto list = current.request;
    auto increment = current.result;
    // With 10 images and a step of 4 the increments cover 0-3, 4-7 and 8-9. The start is computed
    // from the step, so texturesInOneIncrement has to stay the same while a list is in progress.
    const size_t start = static_cast<size_t>(current.currentIncrement) * Step();
    const size_t end = std::min(list->size(), start + static_cast<size_t>(Step()));
    // Stops when the increment ended early: its list was stopped from a callback.
    for (size_t i = start; i < end && IsCurrentIncrement(increment); ++i) {
        if (!StartRoutine(Download((*list)[i]))) {
            // This object is inactive: the image counts as not fetched, so the increment still completes.
            ReceiveTexture(TextureResult{(*list)[i].textureSetId, nullptr});
        }
    }
}

// Takes the request by value: the coroutine keeps its own copy, which outlives the list if that is
// dropped during the download.
engine::Routine QZFetchTextureIncremental::Download(TextureRequest texture) {
    TextureResult result{texture.textureSetId, TryGetFromCache(texture.url)};
    if (!result.texture) {
        auto download = std::make_shared<QZServerRequestsBackend::TextureRequest>(texture.url);
        download->cache = QZServerRequestsBackend::CacheStategy::DontCache;
        download->timeoutSec = downloadTimeoutSec;
        co_yield download->RequestCoroutine();
        const bool failed = download->status != Status::Success;
        TryCacheTexture(texture.url, failed, download->response());
        if (!failed) result.texture = download->response();
    }
    // Delivered after a failure too, with a null texture; otherwise the increment would never
    // reach its count.
    ReceiveTexture(std::move(result));
}

void QZFetchTextureIncremental::ReceiveTexture(TextureResult result) {
    auto found = requests.find(currentTicket);
    if (found == requests.end() || !found->second.result) return;
    Request& current = found->second;
    current.result->push_back(std::move(result));
    const int64_t count = static_cast<int64_t>(current.request->size());
    // The last increment may be shorter: with 10 images, a step of 4 and two increments done, 2
    // are left, so the second result completes it.
    const int64_t left = count - int64_t(current.currentIncrement) * Step();
    if (static_cast<int64_t>(current.result->size()) >= std::min<int64_t>(Step(), left))
        OnIncrementGetFinished();
}

void QZFetchTextureIncremental::OnIncrementGetFinished() {
    const int32_t ticket = currentTicket;
    auto found = requests.find(ticket);
    if (found == requests.end()) return;
    Request& current = found->second;
    // Counted before `last` is worked out: 8 images at a step of 4 give 4 * 2 >= 8 after the
    // second increment, so no empty third one follows.
    current.currentIncrement += 1;
    const bool last =
        int64_t(Step()) * current.currentIncrement >= static_cast<int64_t>(current.request->size());
    // Copies: the callback may hand in or stop lists, which changes the map.
    auto results = current.result;
    OnIncrementComplete callback = current.incrementCallback;
    if (callback) callback(results.get(), last);
    // A callback that stopped this list has started the next one already.
    if (currentTicket != ticket || !requests.count(ticket)) return;
    if (!last) {
        FetchIncrement();
        return;
    }
    requests.erase(ticket);
    BeginProcessingNewRequest();
}
