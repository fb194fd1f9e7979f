/*
 * Turns happenings in the game into event names with colon-separated parts and passes them to the
 * subscribers of onDesignEvent and onBusinessEvent. The Report methods build a name, partly from
 * the profile, league or ad bundle, and go through NewDesignEvent, with a number beside the name
 * where one is measured. Subscribers receive the names exactly as spelled here, so changing a
 * literal gives them a different event.
 */
#include "platform/Analytics.h"

#include <cmath>

#include "foundation/QZDebug.h"
#include "platform/AdBundle.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementBase.h"
#include "profile/Tournament.h"

void Analytics::ReportArcadeGameEnd(const std::string& difficulty) {
    NewDesignEvent("GameEnd:Arcade:" + difficulty);
}

void Analytics::ReportMultiplayerMatchEnd(const std::string& roomName) {
    NewDesignEvent("GameEnd:OnlineMultiplayer:" + roomName);
}

void Analytics::ReportTournamentGameEnd(const Tournament* tournament) {
    // A null or unfinished tournament is passed over. Type 1 with the human in place 2 gives
    // "GameEnd:Tournament:1:2".
    if (!tournament || !tournament->isTournamentComplete()) return;
    NewDesignEvent("GameEnd:Tournament:" + std::to_string(tournament->TournamentType()) + ":" +
                   std::to_string(tournament->humanRanking()));
}

void Analytics::ReportLeagueFinish(int rank, const LeagueController& league) {
    // shareFromWinDialog builds the same name, so subscribers cannot tell from it which of the two
    // reported the rank.
    NewDesignEvent("User:Share:League:P" + std::to_string(rank));
    NewDesignEvent("User:Share:League:GamesPlayed:" +
                   std::to_string(QZPlayerSettings::instance().TotalGamesPlayed()));
    NewDesignEvent("User:Share:League:DaysToComplete" + std::to_string(league.DaysSinceLeagueStart()));
}

void Analytics::ReportStoryShow(const QZStoryAchivementBase& mission, bool skipped, int watchedParts) {
    const std::string story = "Story2:Show:" + std::to_string(mission.index);
    // Mission 3 skipped after 2 parts gives "Story2:Show:3:skipped:2". For a mission watched to
    // the end, `watchedParts` is not used.
    NewDesignEvent(skipped ? story + ":skipped:" + std::to_string(watchedParts) : story + ":watched");
}

void Analytics::ReportStoryAchivementComplete(const QZStoryAchivementBase& mission) {
    NewDesignEvent("Story:Complete:" + std::to_string(mission.index));
}

void Analytics::PlayerReachedNewLevel() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    NewDesignEvent("User:Share:Level:" + std::to_string(profile.Level()));
    // PlayerReachedNewRank sends this same name, so a level and a rank gained together report the
    // number of games twice.
    NewDesignEvent("User:Share:gamesPlayed:" + std::to_string(profile.TotalGamesPlayed()));
}

void Analytics::ReportMessageSent(const std::string& message, bool rematch) {
    NewDesignEvent("Multiplayer:MessageSent:" + message + (rematch ? ":rematch" : ":ingame"));
}

void Analytics::ReportBuyBoccePart(BoccePropertyType type, int lookId) {
    NewDesignEvent("User:Buy:DartPart:" + BoccePropertyTypeName(type) + ":" + std::to_string(lookId));
}

void Analytics::ReportMultiplayerDuration(const std::string& room, float numSeconds) {
    // Whole minutes, cut off and not rounded: 150 seconds give 2 and 59 give 0. As the value
    // travels beside the name, a room keeps one event name for all durations.
    NewDesignEvent("Multiplayer:Durations:" + room, std::trunc(numSeconds / 60.0f));
}

void Analytics::ReportMultiplayerRematch(const std::string& roomName, bool accepted) {
    // A rematch that is not accepted is reported as sent; there is no separate name for a refusal.
    NewDesignEvent("GameEnd:OnlineMultiplayer:Rematch:" + roomName + (accepted ? ":accepted" : ":sent"));
}

void Analytics::ReportMultiplayerEvent(const std::string& e) {
    NewDesignEvent("Multiplayer:" + e);
}

void Analytics::ReportMultiplayerLobbyMatchFound(const std::string& roomType, float time) {
    // The name ends in a colon and carries the wait as its value, which sets it apart from the
    // plain "success" event of ReportLobbyComplete.
    NewDesignEvent("Multiplayer:Lobby2:" + roomType + ":success:", static_cast<float>(RoundTime(time)));
}

void Analytics::ReportMultiplayerLobbyQuit(const std::string& roomType, float time) {
    const int rounded = RoundTime(time);
    QZDebug::DebugLog(rounded);
    NewDesignEvent("Multiplayer:Lobby2:" + roomType + ":fail:", static_cast<float>(rounded));
}

void Analytics::ReportLobbyComplete(bool success, const std::string& room) {
    NewDesignEvent("Multiplayer:Lobby2:" + room + ":" + (success ? "success" : "fail"));
}

void Analytics::ReportPurchase(const InAppPurchase::InAppObject& pack) {
    using Type = InAppPurchase::ItemType;
    // The names hold the amounts the pack gives. A combo of 500 coins and 20 dollars becomes
    // "CoinsDollarsCombo:500:20". A type not listed here sends nothing.
    switch (pack.type) {
        case Type::Coins:
            NewDesignEvent("Coins:" + std::to_string(pack.getsCoins));
            break;
        case Type::OrvaneDollars:
            NewDesignEvent("Dollars:" + std::to_string(pack.getsDollars));
            break;
        case Type::CoinDollarCombo:
            NewDesignEvent("CoinsDollarsCombo:" + std::to_string(pack.getsCoins) + ":" +
                           std::to_string(pack.getsDollars));
            break;
    }
}

void Analytics::ReportCollectDailyCoins(int winnings) {
    NewDesignEvent("User:Rewards:DailyCoins:" + std::to_string(winnings));
}

void Analytics::ReportAdShow() {
    AdBundle* ads = AdBundle::instance();
    // On a first call GetBundle may have to read the cache file or the built-in asset. Without an
    // AdBundle instance or an ad list no event is sent.
    const AdBundle::Bundle* bundle = ads ? ads->GetBundle() : nullptr;
    if (bundle && bundle->model)
        NewDesignEvent("GameStart:Version:Ads" + bundle->model->campaignName.value_or(""));
}

void Analytics::ReportAdShow(const MessageAdConfigModel& ad) {
    // The icon's image name identifies the ad. If it is missing, its part of the name stays empty,
    // as in "GameStart:InterstitialAds::Show".
    NewDesignEvent("GameStart:InterstitialAds:" + ad.iconImage.value_or("") + ":Show");
}

void Analytics::ReportAdClick(const AdConfigModel& ad) {
    NewDesignEvent("GameStart:Ads:" + ad.badgeImage.value_or("") + ":Click");
}

void Analytics::ReportAdClick(const MessageAdConfigModel& ad) {
    NewDesignEvent("GameStart:InterstitialAds:" + ad.iconImage.value_or("") + ":Click");
}

void Analytics::loginToLeaderboard(bool success) {
    NewDesignEvent(std::string("User:Leaderboard:Login:") + (success ? "Success" : "Fail"));
}

void Analytics::shareFromWinDialog(int gameMode, bool /*isGroupWon*/) {
    // Modes other than 2 send nothing, and mode 2 does so only while a league is in progress,
    // since the rank comes from it.
    if (gameMode != 2) return;
    LeagueController& league = LeagueController::instance();
    if (!league.isLeagueInProgress()) return;
    NewDesignEvent("User:Share:League:P" + std::to_string(league.RankForMember(league.HumanPlayer())));
}

void Analytics::PlayerReachedNewRank() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    NewDesignEvent("User:Share:Rank:" + std::to_string(profile.Rank()));
    NewDesignEvent("User:Share:gamesPlayed:" + std::to_string(profile.TotalGamesPlayed()));
}

// Rounds to the nearest 5 seconds, which keeps the number of different values small: 12.6 / 5 is
// 2.52, becomes 3 and gives 15. At the halfway points, 12.5 gives 10 and 17.5 gives 20.
int Analytics::RoundTime(float time) {
    // nearbyint follows the default rounding mode, halves to even.
    const float steps = std::nearbyint(time / 5.0f);
    // Converting NaN or a value too large for int is undefined, so these give 0. The bound also
    // leaves room for the multiplication: 1e8 times 5 still fits an int.
    if (!std::isfinite(steps) || std::fabs(steps) > 1e8f) return 0;
    return static_cast<int>(steps) * 5;
}

void Analytics::NewDesignEvent(const std::string& name) {
    // nullopt tells subscribers that there is no value, which differs from a measured 0.
    onDesignEvent.Invoke(name, std::nullopt);
}

void Analytics::NewDesignEvent(const std::string& name, float val) {
    onDesignEvent.Invoke(name, val);
}

void Analytics::NewBusinessEvent(const std::string& eventName, const std::string& eventCurrency, int amount) {
    onBusinessEvent.Invoke(eventName, eventCurrency, amount);
}
