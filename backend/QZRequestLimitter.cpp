/*
 * Each update first steps the running requests and then fills free slots from the front of the
 * pending list. A finished request leaves the running list before its callback is called, so the
 * callback sees its slot as free and may add or stop requests.
 */
#include "backend/QZRequestLimitter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "backend/ServerRequest.h"
#include "foundation/QZDebug.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;

void QZRequestLimitter::Add(Request request) {
    pendingRequests.push_back(std::move(request));
}

void QZRequestLimitter::StopRequest(const ServerRequest* request) {
    // A null argument would otherwise match a null pending entry, which the lambda would then
    // dereference.
    if (!request) return;
    // Only the request's callback changes, never the entry the predicate is shown.
    auto withdraw = [request](const Request& r) {
        if (r.get() != request) return false;
        r->onComplete = nullptr;
        return true;
    };
    std::erase_if(pendingRequests, withdraw);
    std::erase_if(runningRequests, [&](const RunningRequest& r) { return withdraw(r.request); });
}

void QZRequestLimitter::StopRequestsWithGroup(int32_t groupId) {
    // Pending entries may be null, since Add takes whatever it is given; running ones are not,
    // because StartNewRequests skips nulls.
    std::erase_if(pendingRequests, [&](const Request& r) { return r && r->groupId == groupId; });
    std::erase_if(runningRequests, [&](const RunningRequest& r) { return r.request->groupId == groupId; });
}

void QZRequestLimitter::Update() {
    CheckRunningRequests();
    StartNewRequests();
}

void QZRequestLimitter::CheckRunningRequests() {
    // Callbacks may add or stop requests, so the entries are walked by identity rather than by position.
    std::vector<uint64_t> order;
    // Newest first: serials 5, 6, 7 are stepped as 7, 6, 5. If the callback of 7 stops 6, the
    // search below no longer finds 6 and moves on.
    for (auto it = runningRequests.rbegin(); it != runningRequests.rend(); ++it) order.push_back(it->serial);
    for (uint64_t serial : order) {
        auto entry = std::find_if(runningRequests.begin(), runningRequests.end(),
                                  [&](const RunningRequest& r) { return r.serial == serial; });
        if (entry == runningRequests.end()) continue;
        bool more = false;
        try {
            more = entry->query.MoveNext();
        } catch (const std::exception& e) {
            // The flag is still false after a throw, so a failed request is taken off the list and
            // called back like a finished one.
            QZDebug::DebugLogError(std::string("An image request failed: ") + e.what());
        }
        if (more) continue;
        // Taken out before the erase destroys the entry; this reference keeps the request alive
        // through its callback.
        Request request = std::move(entry->request);
        runningRequests.erase(entry);
        // A copy: the callback may clear or replace the request's own.
        ServerRequest::OnComplete onComplete = request->onComplete;
        if (onComplete) onComplete(*request);
    }
}

void QZRequestLimitter::StartNewRequests() {
    // A negative limit would turn into a huge unsigned number and start everything; held at 0, it
    // starts nothing.
    while (runningRequests.size() < static_cast<size_t>(std::max(requestLimit, 0)) &&
           !pendingRequests.empty()) {
        Request request = std::move(pendingRequests.front());
        pendingRequests.erase(pendingRequests.begin());
        if (!request) continue;
        engine::Routine query = request->RequestCoroutine();
        runningRequests.push_back(RunningRequest{std::move(query), std::move(request), nextSerial_++});
    }
}
