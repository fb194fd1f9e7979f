#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "backend/QZPrizesBackend.h"
#include "foundation/ConfigAsset.h"

// The backend's configuration: the built-in asset "QZServerAssets/QZServerConstants" (address, application
// name, the path of every call) with the deployment's secrets file over it: the section "QZServerConstants"
// gives the two keys and may give the address. The keys are never built in and never logged.
class QZServerConstants : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "QZServerAssets/QZServerConstants";
    static constexpr const char* kSecretsSection = "QZServerConstants";

    // What a request fails with when the configuration is missing.
    class Missing : public std::runtime_error {
    public:
        Missing() : std::runtime_error("No backend configuration") {}
    };

    // Loaded on first use and kept; none while the asset is missing (the next call tries again).
    static const QZServerConstants* instance();
    // The same, or Missing when there is none or it names no backend address.
    static const QZServerConstants& Required();
    // The application's name; "" without a configuration (a request then fails when it makes its URL).
    static std::string AppNameOrEmpty();

    void ReadJson(const AssetReader& reader) override;
    void ReadSecrets(const AssetReader& reader);

    std::string privateKey;
    std::string publicKey;
    std::string appName;
    std::string urlBase;
    int32_t leadVersion = 0;
    std::string nonceUrlPath = "client/nonce";
    std::string timeUrlPath = "client/time";
    std::string leadUrlPath = "comp/lead";
    std::string updateUrlPath = "comp/update";
    std::string getIdUrlPath = "users/getId";
    std::string getPrizesUrlPath = "comp/getPrizes";
    std::string ackPrizesUrlPath = "comp/ackPrizes";
    std::string getActiveCompetitionUrlPath = "comp/active";
    std::string getCloudSyncUrlPath = "cs/get";
    std::string updateCloudSyncUrlPath = "cs/update";
    std::string FBLoginUrlPath = "login/fb";
    std::string FBInvitableFriendsPath = "facebook/getInvitableFriends";
    std::string PlayerProfilePath = "facebook/getPlayerProfile";
    std::string FBPlayingFriendsPath = "facebook/getPlayingFriends";
    std::string PlayerGetMessagesPath = "messages/getMessages";
    std::string MarkMessageReadPath = "messages/markAsRead";
    std::string getFriendProfilesPath = "cs/getProfiles";
    std::string getSegmentedLeaderboards = "comp/segmentedLead";
    std::string exchangeCurrencyPath = "ia/exchange";
    std::string getOnlineEventsPath = "getonlineevents";
    std::string getOnlineEventsLeaderboardsPath = "geteventslead";
    std::string updateOnlineEventsPath = "updatechallengescore";
    std::string likeReplayPath = "likereplay";
    std::string getPositionPath = "getposition";
    std::string getPlayerPositionList = "comp/getPositions";
    std::string uploadLeadDataPath = "savedata";
    std::string getAppMessagesPath = "getMessage";
    std::string getEventMessagesPath = "messageforevent";
    std::string updateAppMessagesPath = "updateMessage";
    std::string createUserChallengePath = "createuserchallenge";
    std::string getUserChallengePath = "getuserchallenge";
    std::string getChallengesForPlayerPath = "getchallengesforplayer";
    std::string userChallengeReportScorePath = "uploadleaderboard";
    std::string likeUserChallengesPath = "setlikelevel";
    std::string rateUserChallengesPath = "setratinglevel";
    std::string getSingleChallengePath = "getchallengefromid";
    std::string userChallengeIncrementDownloadCountPath = "incDownloadCount";
    std::string createChallengeReportPath = "createchallengereport";
    int32_t fbInvitePagesToFetch = 2;
    int32_t maxEntriesPerLead = 5;
    QZPrizesBackend::DataProvider prizeLeaderboardType = QZPrizesBackend::DataProvider::NonSegmented;
};
