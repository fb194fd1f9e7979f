/*
 * Builds the backend configuration once, on first demand, and shares it between threads behind a
 * mutex. The built-in asset is loaded first and the secrets section is laid over a copy of it, so
 * values from the secrets win. The merged object is kept until the engine resets. Callers choose
 * how a missing configuration shows itself: a null pointer, an exception or an empty name.
 */
#include "backend/QZServerConstants.h"

#include <memory>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/AssetReader.h"
#include "foundation/DeploymentSecrets.h"

namespace {

// The LAN messages of online play read the application name from their own threads.
struct Cache {
    std::mutex lock;
    std::unique_ptr<QZServerConstants> constants;
};

// The static is set up once even when several threads arrive together, so the reset handler is
// added once too. The object is never deleted, so a thread that calls in late during shutdown
// still finds a live mutex.
Cache& TheCache() {
    static Cache* cache = [] {
        auto* c = new Cache();
        // After a reset the next call loads both sources again. Pointers and references handed out
        // earlier end here, so they must not be kept across a reset.
        engine::Engine::AfterReset().Add([c] {
            std::lock_guard guard(c->lock);
            c->constants.reset();
        });
        return c;
    }();
    return *cache;
}

}  // namespace

std::string QZServerConstants::AppNameOrEmpty() {
    const QZServerConstants* constants = instance();
    return constants ? constants->appName : std::string();
}

const QZServerConstants* QZServerConstants::instance() {
    Cache& cache = TheCache();
    // Held through the whole load, not just the check: a second thread arriving during the first
    // load waits and then gets the same object.
    std::lock_guard guard(cache.lock);
    if (cache.constants) return cache.constants.get();
    auto loaded = Load<QZServerConstants>(kResourceName);
    if (!loaded) return nullptr;
    // Into a copy, so a section that fails half-way changes nothing.
    QZServerConstants candidate = *loaded;
    // When this reports false the copy is dropped and the asset's own values stand, with both keys
    // still empty because ReadJson never stores them.
    if (DeploymentSecrets::Apply(kSecretsSection, [&](const AssetReader& r) { candidate.ReadSecrets(r); }))
        *loaded = std::move(candidate);
    // Kept even when no secrets were applied, so a secrets file that appears later is not noticed
    // until the next reset.
    cache.constants = std::move(loaded);
    return cache.constants.get();
}

const QZServerConstants& QZServerConstants::Required() {
    const QZServerConstants* constants = instance();
    // Tested on the merged result, so an address given only by the secrets section is enough.
    if (!constants || constants->urlBase.empty()) throw Missing();
    return *constants;
}

void QZServerConstants::ReadJson(const AssetReader& r) {
    std::string key;
    if (r.Has("privateKey") || r.Has("publicKey")) {
        // Both reads land in a local that is then discarded, so the key fields stay untouched, and
        // the warning gives the asset's context but no key value.
        r.Read("privateKey", key);
        r.Read("publicKey", key);
        engine::Log::Warning(r.Context() +
                             " carries keys; they belong in the deployment's secrets file and are not used");
    }
    r.Read("appName", appName);
    r.Read("urlBase", urlBase);
    r.Read("leadVersion", leadVersion);
    r.Read("nonceUrlPath", nonceUrlPath);
    r.Read("timeUrlPath", timeUrlPath);
    r.Read("leadUrlPath", leadUrlPath);
    r.Read("updateUrlPath", updateUrlPath);
    r.Read("getIdUrlPath", getIdUrlPath);
    r.Read("getPrizesUrlPath", getPrizesUrlPath);
    r.Read("ackPrizesUrlPath", ackPrizesUrlPath);
    r.Read("getActiveCompetitionUrlPath", getActiveCompetitionUrlPath);
    r.Read("getCloudSyncUrlPath", getCloudSyncUrlPath);
    r.Read("updateCloudSyncUrlPath", updateCloudSyncUrlPath);
    r.Read("FBLoginUrlPath", FBLoginUrlPath);
    r.Read("FBInvitableFriendsPath", FBInvitableFriendsPath);
    r.Read("PlayerProfilePath", PlayerProfilePath);
    r.Read("FBPlayingFriendsPath", FBPlayingFriendsPath);
    r.Read("PlayerGetMessagesPath", PlayerGetMessagesPath);
    r.Read("MarkMessageReadPath", MarkMessageReadPath);
    r.Read("getFriendProfilesPath", getFriendProfilesPath);
    r.Read("getSegmentedLeaderboards", getSegmentedLeaderboards);
    r.Read("exchangeCurrencyPath", exchangeCurrencyPath);
    r.Read("getOnlineEventsPath", getOnlineEventsPath);
    r.Read("getOnlineEventsLeaderboardsPath", getOnlineEventsLeaderboardsPath);
    r.Read("updateOnlineEventsPath", updateOnlineEventsPath);
    r.Read("likeReplayPath", likeReplayPath);
    r.Read("getPositionPath", getPositionPath);
    r.Read("getPlayerPositionList", getPlayerPositionList);
    r.Read("uploadLeadDataPath", uploadLeadDataPath);
    r.Read("getAppMessagesPath", getAppMessagesPath);
    r.Read("getEventMessagesPath", getEventMessagesPath);
    r.Read("updateAppMessagesPath", updateAppMessagesPath);
    r.Read("createUserChallengePath", createUserChallengePath);
    r.Read("getUserChallengePath", getUserChallengePath);
    r.Read("getChallengesForPlayerPath", getChallengesForPlayerPath);
    r.Read("userChallengeReportScorePath", userChallengeReportScorePath);
    r.Read("likeUserChallengesPath", likeUserChallengesPath);
    r.Read("rateUserChallengesPath", rateUserChallengesPath);
    r.Read("getSingleChallengePath", getSingleChallengePath);
    r.Read("userChallengeIncrementDownloadCountPath", userChallengeIncrementDownloadCountPath);
    r.Read("createChallengeReportPath", createChallengeReportPath);
    r.Read("fbInvitePagesToFetch", fbInvitePagesToFetch);
    r.Read("maxEntriesPerLead", maxEntriesPerLead);
    // The 2 matches the two DataProvider values, 0 and 1; keep them in step if the enum grows.
    r.ReadEnum("prizeLeaderboardType", prizeLeaderboardType, 2);
}

void QZServerConstants::ReadSecrets(const AssetReader& r) {
    // Runs on a copy that already holds the asset's address, which a value read here replaces.
    r.Read("urlBase", urlBase);
    r.Read("publicKey", publicKey);
    r.Read("privateKey", privateKey);
}
