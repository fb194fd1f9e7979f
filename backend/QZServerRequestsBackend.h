#pragma once
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/BehaviourSingleton.h"

class ProtoSerializer;
class SaveFile;
struct RequestsBackendStorage;

// The persistent scene component on which every call to the game's HTTP backend runs. Each entry point takes
// a request (shared with the caller, so it lives until its callback is done) and a callback, fetches the
// player id or a nonce first where the call needs one, runs the request's routine to its end and calls the
// callback exactly once with the request, also when it was not sent. Nothing blocks: every routine is
// resumed once per frame.
class QZServerRequestsBackend : public BehaviourSingletonInit<QZServerRequestsBackend> {
public:
    enum class CacheStategy { DontCache = 0, GetFromCache = 1, CacheToFile = 2 };
    enum class CacheGetStrategy { GetFromCache = 0, GetFromCacheOnlyIfRequestFails = 1 };

    class ServerRequest;
    class PidSetRequest;
    class NonceSetRequest;
    class UrlBuilder;
    template <class T, class S = ProtoSerializer>
    class ProtoRequest;
    template <class T, class S = ProtoSerializer>
    class ProtoRequestPid;
    template <class T, class S = ProtoSerializer>
    class ProtoBase64DataRequest;
    template <class T, class S = ProtoSerializer>
    class LeaderboardDataRequest;
    // The social, inbox and shared-challenge calls.
    class FacebookInviteFriends;
    class FacebookPlayingFriends;
    class QZServerGetFriendProfiles;
    class QZServerPlayerMessages;
    class QZServerMarkMessagesAsRead;
    class AppMessagesRequest;
    class EventMessagesRequest;
    class UpdateAppMessageRead;
    class CreateAppMessagesRequest;
    class LikeReplayRequest;
    class LikeUserChallengeRequest;
    class RateUserChallengeRequest;
    class UserChallengeIncrementDownloadRequest;
    class ReportChallenge;
    class TextureRequest;
    class NonceRequest;
    class IdRequest;
    class FacebookLoginRequest;
    class CloudSyncRequest;
    class GetCloudSyncDataRequest;
    class UpdateCloudSyncDataRequest;
    class LeaderboardsRequest;
    class SegmentedLeaderboardsRequest;
    class ActiveCompetitionRequest;
    class GetPlayerPositionsRequest;
    class UpdateRequest;
    class AppDataPositionsRequest;
    class ServerTimeRequest;
    class ExchangeCurrencyRequest;
    class GetPrizesRequest;
    class GetPrizesRequestCombinationLead;
    class AckPrizesRequest;
    class PlayerProfileRequest;

    using OnComplete = std::function<void(ServerRequest&)>;
    using Request = std::shared_ptr<ServerRequest>;

    // A request that takes the player id and carries a `nonce` field: the score update, the cloud-save
    // calls.
    template <class R>
    static constexpr bool TakesPidAndNonce = requires(R& request, const std::string& nonce) {
        requires std::derived_from<R, PidSetRequest>;
        request.nonce = nonce;
    };

    QZServerRequestsBackend();
    ~QZServerRequestsBackend() override;

    // Loads the stored state from "backendStorage.bytes"; a missing or undecodable file gives a fresh
    // record, written at once (an undecodable one is kept aside as ".bad").
    void Init() override;
    // Writes the stored state; a failure is logged.
    void Save();

    // The id known in memory, else the stored one, else "". Setting it sets both and saves.
    std::string cachedPlayerId() const;
    void SetCachedPlayerId(const std::string& pid);

    // Calls that need the player id; each logs its line first.
    void GetCompetitionLeaderboards(Request lead, OnComplete onComplete);           // "GetLeaderboards"
    void GetSegmentedCompetitionLeaderboards(Request lead, OnComplete onComplete);  // "GetLeaderboards"
    void GetPlayerPositionList(Request request, OnComplete onComplete);
    // R: a request that takes the player id (a ProtoRequestPid<T> or any other PidSetRequest).
    template <class R>
    requires std::derived_from<R, PidSetRequest>
    void ExecuteRequestWithPid(std::shared_ptr<R> request, OnComplete onComplete) {
        Run(DoExecuteRequestWithPid(request, onComplete), request, onComplete);
    }
    void GetPrizes(Request request, OnComplete onComplete);             // "GetPrizes"
    void GetCombinationPrizes(Request request, OnComplete onComplete);  // "GetPrizes"
    void AckPrizes(Request request, OnComplete onComplete);             // "AckPrizes"
    // "messagesRequest"; answered from the memory cache for 10 minutes.
    void GetMessagesForPlayer(Request request, OnComplete onComplete);
    // "inviteRequest" and "playersRequest"; answered from the memory cache for 30 seconds.
    void GetFacebookInvites(Request request, OnComplete onComplete);
    void GetFacebookPlayers(Request request, OnComplete onComplete);
    void MarkMessagesAsRead(Request request, OnComplete onComplete);
    void GetFriendProfiles(Request request, OnComplete onComplete);
    void GetAppMessagesRequest(Request request, OnComplete onComplete);
    void UpdateAppMessagesRequest(Request request, OnComplete onComplete);

    // The local now plus `seconds`: how a record's compEndTimestamp (seconds left) becomes a date.
    static std::chrono::system_clock::time_point GetDateTimeCompEnd(int64_t seconds);

    // Calls sent as they are.
    void GetActiveCompetition(Request req, OnComplete onComplete);
    void ExecuteRequest(Request request, OnComplete onComplete);
    // A request that takes a nonce gets a fresh one first and is not sent without it.
    void ExecuteRequestWithNonce(Request request, OnComplete onComplete);
    // The player id and a nonce where the request takes them, then the request, sent also without them.
    void ExecuteRequestAllInterfacesRequest(Request request, OnComplete onComplete);

    // The player id: ExecuteGetPlayerId runs it on this component; GetPlayerId gives the routine unstarted.
    // The callback always gets the id request of the run.
    void ExecuteGetPlayerId(OnComplete onComplete);
    engine::Routine GetPlayerId(OnComplete onComplete);
    // The login with the social network's account, whose player id replaces the one held; the callback
    // gets the login request. Given unstarted.
    engine::Routine GetFacebookLogin(OnComplete onComplete);

    // The player id, then a fresh nonce, then the request, sent only when both were had (else it stays
    // NotSent); the callback comes in every case. UpdateUser starts it here and logs the outcome.
    template <class R>
    requires TakesPidAndNonce<R>
    void UpdateUser(std::shared_ptr<R> update, OnComplete onComplete) {
        LogUpdateUser();
        Run(DoUpdateUser(update, onComplete), update, onComplete);
    }
    // The same for a cloud-save request, given unstarted so that the caller can wait for its end.
    template <class R>
    engine::Routine DoSyncCsData(std::shared_ptr<R> dataRequest,
                                 OnComplete onComplete) requires TakesPidAndNonce<R> {
        return DoWithPidAndNonce(dataRequest, NonceFieldOf(dataRequest.get()), std::move(onComplete),
                                 PidAndNonceCall::CloudSync);
    }

    // The cloud-save calls, through DoSyncCsData. GetCSData runs either one and gives the running routine's
    // handle, for waiting on it (0 when it could not start: the callback has then come already).
    engine::RoutineHandle GetCSData(std::shared_ptr<CloudSyncRequest> request, OnComplete onComplete);
    void UpdateCSData(std::shared_ptr<UpdateCloudSyncDataRequest> request,
                      OnComplete onComplete);  // "UpdateCSData"

    // Calls `action` once `request` has ended (its status is no longer NotSent), at once with null for no
    // request. Gives the waiting routine's handle (0 when none was started).
    engine::RoutineHandle CallWhenRequestComplete(Request request,
                                                  std::function<void(ServerRequest*)> action);

    // The stored state: the last player id received, which stands in when a fresh request for it fails.
    std::unique_ptr<RequestsBackendStorage> storage;
    std::string storageFilename = "backendStorage.bytes";
    // The backend player id known since the application started; never cleared.
    std::string memoryCachedPlayerId;

protected:
    void OnApplicationPause(bool paused) override;

private:
    // Starts `routine` here; when that is not possible (the component is inactive) the callback still comes,
    // at once, with the request unsent. Gives the routine's handle, 0 when it did not start.
    engine::RoutineHandle Run(engine::Routine routine, const Request& request, const OnComplete& onComplete);
    // Logs `logLine` (when given), makes the request answer from the memory cache for `memoryCacheFor` (when
    // given) and runs it once the player id is known.
    void RunWithPid(const char* logLine, Request request, OnComplete onComplete,
                    std::optional<std::chrono::system_clock::duration> memoryCacheFor = std::nullopt);

    enum class PidAndNonceCall { Update, CloudSync };
    using NonceField = std::function<void(const std::string& nonce)>;

    template <class R>
    static NonceField NonceFieldOf(R* request) {
        return [request](const std::string& nonce) { request->nonce = nonce; };
    }
    template <class R>
    engine::Routine DoUpdateUser(std::shared_ptr<R> update, OnComplete onComplete) {
        return DoWithPidAndNonce(update, NonceFieldOf(update.get()), std::move(onComplete),
                                 PidAndNonceCall::Update);
    }
    engine::Routine DoWithPidAndNonce(Request request, NonceField setNonce, OnComplete onComplete,
                                      PidAndNonceCall call);
    static void LogUpdateUser();

    engine::Routine DoRequest(Request req, OnComplete onComplete);
    engine::Routine DoExecuteRequestWithPid(Request request, OnComplete onComplete);
    engine::Routine DoExecuteNonceRequest(Request request, OnComplete onComplete);
    engine::Routine DoExecuteAllInterfacesRequest(Request request, OnComplete onComplete);
    engine::Routine DoCallWhenRequestComplete(Request request, std::function<void(ServerRequest*)> action);

    // The player id of a finished id request: none unless it succeeded.
    static std::optional<std::string> PidOf(ServerRequest& idRequest);
    // Gives `request` (when it takes one) the player id of a successful id request; false when the id
    // request failed.
    static bool SetPidFrom(ServerRequest& idRequest, ServerRequest& request);
    // Runs a fresh nonce request and, when it succeeds, hands its nonce over with `setNonce`.
    static engine::Routine FetchNonce(NonceField setNonce, bool& succeeded, bool logCachePolicy = false);

    std::unique_ptr<SaveFile> storageFile_;
};
