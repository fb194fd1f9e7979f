/*
 * Runs backend calls as coroutines on this behaviour. The public calls build a routine and hand it
 * to Run, which starts it; the routine first fetches what the request needs (a player id, a nonce,
 * both or neither), then runs the request's own routine and last calls back. Failures are not
 * reported separately: the callback gets the same request object either way and reads its status.
 * The caller's request is shared with the routine, so it stays alive until the routine is done.
 */
#include "backend/QZServerRequestsBackend.h"

#include <chrono>

#include "backend/NonceRequest.h"
#include "backend/RequestClock.h"
#include "backend/ServerRequest.h"
#include "foundation/QZDebug.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;
using RequestStatus = ServerRequest::RequestStatus;

namespace {

void CallBack(const QZServerRequestsBackend::OnComplete& onComplete, ServerRequest& request) {
    if (onComplete) onComplete(request);
}

// The setter refers to the request without owning it; the coroutine that passes it on holds the
// shared pointer for as long as the nonce is being fetched.
auto NonceSetterOf(QZServerRequestsBackend::NonceSetRequest& request) {
    return [&request](const std::string& nonce) { request.SetNonce(nonce); };
}

}  // namespace

// The flag is ignored, so pausing and resuming are both noted.
void QZServerRequestsBackend::OnApplicationPause(bool) {
    RequestClock::NoteApplicationPause();
}

engine::RoutineHandle QZServerRequestsBackend::Run(engine::Routine routine, const Request& request,
                                                   const OnComplete& onComplete) {
    // The routines use the request unchecked, so a null one must be stopped before it is started.
    // There is nothing to hand to the callback then, and it is not called.
    if (!request) {
        QZDebug::DebugLogError("A backend call was given no request");
        return 0;
    }
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A zero handle means the routine did not start and will never reach its own callback, so the
    // caller is told here, with the request as it stands.
    if (!handle) CallBack(onComplete, *request);
    return handle;
}

// With a duration, the request's own cache policy and lifetime are overwritten: 10 minutes for
// messages, 30 seconds for invites and players. Without one, the request keeps the settings it
// came with. A null request passes through here untouched and is reported by Run.
void QZServerRequestsBackend::RunWithPid(const char* logLine, Request request, OnComplete onComplete,
                                         std::optional<ServerRequest::TimeSpan> memoryCacheFor) {
    if (logLine) QZDebug::Log(logLine);
    if (request && memoryCacheFor) {
        request->cache = CacheStategy::GetFromCache;
        request->cacheTimeToLive = *memoryCacheFor;
    }
    // Request and callback are copied into the routine, not moved, because Run still needs both
    // for its null check and for the case where the start fails.
    Run(DoExecuteRequestWithPid(request, onComplete), request, onComplete);
}

void QZServerRequestsBackend::GetCompetitionLeaderboards(Request lead, OnComplete onComplete) {
    RunWithPid("GetLeaderboards", std::move(lead), std::move(onComplete));
}

void QZServerRequestsBackend::GetSegmentedCompetitionLeaderboards(Request lead, OnComplete onComplete) {
    RunWithPid("GetLeaderboards", std::move(lead), std::move(onComplete));
}

void QZServerRequestsBackend::GetPlayerPositionList(Request request, OnComplete onComplete) {
    RunWithPid(nullptr, std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::GetPrizes(Request request, OnComplete onComplete) {
    RunWithPid("GetPrizes", std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::GetCombinationPrizes(Request request, OnComplete onComplete) {
    RunWithPid("GetPrizes", std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::AckPrizes(Request request, OnComplete onComplete) {
    RunWithPid("AckPrizes", std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::GetMessagesForPlayer(Request request, OnComplete onComplete) {
    RunWithPid("messagesRequest", std::move(request), std::move(onComplete), std::chrono::minutes(10));
}

void QZServerRequestsBackend::GetFacebookInvites(Request request, OnComplete onComplete) {
    RunWithPid("inviteRequest", std::move(request), std::move(onComplete), std::chrono::seconds(30));
}

void QZServerRequestsBackend::GetFacebookPlayers(Request request, OnComplete onComplete) {
    RunWithPid("playersRequest", std::move(request), std::move(onComplete), std::chrono::seconds(30));
}

void QZServerRequestsBackend::MarkMessagesAsRead(Request request, OnComplete onComplete) {
    RunWithPid(nullptr, std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::GetFriendProfiles(Request request, OnComplete onComplete) {
    RunWithPid(nullptr, std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::GetAppMessagesRequest(Request request, OnComplete onComplete) {
    RunWithPid(nullptr, std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::UpdateAppMessagesRequest(Request request, OnComplete onComplete) {
    RunWithPid(nullptr, std::move(request), std::move(onComplete));
}

void QZServerRequestsBackend::GetActiveCompetition(Request req, OnComplete onComplete) {
    // Takes no player id first, unlike the other named calls, so a failed id fetch cannot hold it
    // back.
    ExecuteRequest(std::move(req), std::move(onComplete));
}

void QZServerRequestsBackend::ExecuteRequest(Request request, OnComplete onComplete) {
    Run(DoRequest(request, onComplete), request, onComplete);
}

void QZServerRequestsBackend::ExecuteRequestWithNonce(Request request, OnComplete onComplete) {
    Run(DoExecuteNonceRequest(request, onComplete), request, onComplete);
}

void QZServerRequestsBackend::ExecuteRequestAllInterfacesRequest(Request request, OnComplete onComplete) {
    Run(DoExecuteAllInterfacesRequest(request, onComplete), request, onComplete);
}

// Only watches a request that something else sends. For a null request the action runs at once,
// before this returns, and gets null, so it must be ready for that; otherwise it runs later from
// the routine.
engine::RoutineHandle QZServerRequestsBackend::CallWhenRequestComplete(
    Request request, std::function<void(ServerRequest*)> action) {
    if (!request) {
        if (action) action(nullptr);
        return 0;
    }
    return StartRoutine(DoCallWhenRequestComplete(std::move(request), std::move(action)));
}

// The parameters are by value in all these coroutines: the frame must own them, since the caller's
// variables may be gone by the time a later step runs. A reference would dangle after the first
// wait.
engine::Routine QZServerRequestsBackend::DoRequest(Request req, OnComplete onComplete) {
    co_yield req->RequestCoroutine();
    CallBack(onComplete, *req);
}

engine::Routine QZServerRequestsBackend::DoExecuteRequestWithPid(Request request, OnComplete onComplete) {
    bool hasPid = false;
    // The lambda writes to locals of this coroutine by reference, which works because the frame
    // stays in place while the inner routine runs.
    co_yield GetPlayerId([&](ServerRequest& idRequest) { hasPid = SetPidFrom(idRequest, *request); });
    // Without the id the request is not sent and stays NotSent.
    if (hasPid) co_yield request->RequestCoroutine();
    CallBack(onComplete, *request);
}

// The result comes back through a reference into the waiting coroutine's frame, as a routine has
// no return value here. The setter is called only on success, so after a failure the request keeps
// whatever nonce it had.
engine::Routine QZServerRequestsBackend::FetchNonce(NonceField setNonce, bool& succeeded,
                                                    bool logCachePolicy) {
    auto nonce = std::make_shared<NonceRequest>();
    if (logCachePolicy)
        QZDebug::Log(std::string("nonce cache policy: ") + ServerRequest::NameOf(nonce->cache));
    co_yield nonce->RequestCoroutine();
    succeeded = nonce->status == RequestStatus::Success;
    if (succeeded) setNonce(nonce->Nonce());
}

engine::Routine QZServerRequestsBackend::DoExecuteNonceRequest(Request request, OnComplete onComplete) {
    // A request that takes no nonce skips the fetch and is simply sent, as ExecuteRequest would
    // do.
    if (auto* nonceSet = dynamic_cast<NonceSetRequest*>(request.get())) {
        bool hasNonce = false;
        co_yield FetchNonce(NonceSetterOf(*nonceSet), hasNonce);
        // Stops before sending: the request's own routine never runs, yet the callback still
        // comes, so a caller waiting for it is not left hanging.
        if (!hasNonce) {
            CallBack(onComplete, *request);
            co_return;
        }
    }
    co_yield request->RequestCoroutine();
    CallBack(onComplete, *request);
}

// Chooses the steps from the interfaces the request implements: one with both gets the id, then
// the nonce, and is then sent; one with neither is sent straight away. Unlike the two routines
// above, a failed id or nonce does not stop the sending, so the outcome shows in the request's own
// status.
engine::Routine QZServerRequestsBackend::DoExecuteAllInterfacesRequest(Request request,
                                                                       OnComplete onComplete) {
    if (dynamic_cast<PidSetRequest*>(request.get()))
        co_yield GetPlayerId([&](ServerRequest& idRequest) { SetPidFrom(idRequest, *request); });
    if (auto* nonceSet = dynamic_cast<NonceSetRequest*>(request.get())) {
        bool hasNonce = false;
        // The flag is there only because FetchNonce needs somewhere to write; it is not read
        // afterwards.
        co_yield FetchNonce(NonceSetterOf(*nonceSet), hasNonce);
    }
    co_yield request->RequestCoroutine();
    CallBack(onComplete, *request);
}

// Tests the status once per frame and ends as soon as it is anything but NotSent, whether the
// request succeeded or failed. A request already past that state gets its action on the first
// step, without waiting a frame.
engine::Routine QZServerRequestsBackend::DoCallWhenRequestComplete(
    Request request, std::function<void(ServerRequest*)> action) {
    while (request->status == RequestStatus::NotSent) co_yield engine::NextFrame{};
    if (action) action(request.get());
}
