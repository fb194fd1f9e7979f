#pragma once
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "foundation/BehaviourSingleton.h"
#include "platform/records/InAppAdsModel.h"
#include "platform/InAppPurchase.h"
#include "profile/records/BoccePropertyType.h"

class LeagueController;
class QZStoryAchivementBase;
class Tournament;

// Turns game events into design-event names and hands them to the sinks. The sinks record nothing in this
// build; an analytics service attaches at onDesignEvent.
class Analytics : public BehaviourSingleton<Analytics> {
public:
    static constexpr std::string_view kSingletonName = "Analytics";

    void ReportArcadeGameEnd(const std::string& difficulty);
    void ReportPassAndPlayGameEnd() {}
    void ReportMultiplayerMatchEnd(const std::string& roomName);
    // Only for a tournament that is over: its type and the player's place.
    void ReportTournamentGameEnd(const Tournament* tournament);
    // The player's 0-based place in the finished league.
    void ReportLeagueFinish(int rank, const LeagueController& league);
    void ReportStoryAchivementComplete(const QZStoryAchivementBase& mission);
    // The end of a mission's first story showing: watched to its end, or skipped after that many lines.
    void ReportStoryShow(const QZStoryAchivementBase& mission, bool skipped, int watchedParts);
    void PlayerReachedNewLevel();
    void ReportMessageSent(const std::string& message, bool rematch);
    void ReportBuyBoccePart(BoccePropertyType type, int lookId);
    void ReportMultiplayerMatchStart() {}
    void ReportMultiplayerDuration(const std::string& room, float numSeconds);
    void ReportMultiplayerRematch(const std::string& roomName, bool accepted);
    void ReportMultiplayerEvent(const std::string& e);
    void ReportMultiplayerLobbyMatchFound(const std::string& roomType, float time);
    void ReportMultiplayerLobbyQuit(const std::string& roomType, float time);
    void ReportLobbyComplete(bool success, const std::string& room);
    // A credited store purchase, by the pack's type.
    void ReportPurchase(const InAppPurchase::InAppObject& pack);
    void ReportCollectDailyCoins(int winnings);
    // The ad panel was filled: the current bundle's campaign, when a bundle with an ad list is there.
    void ReportAdShow();
    void ReportAdShow(const MessageAdConfigModel& ad);
    void ReportAdClick(const AdConfigModel& ad);
    void ReportAdClick(const MessageAdConfigModel& ad);
    void loginToLeaderboard(bool success);
    // Only in league mode (game mode 2): the player's league place.
    void shareFromWinDialog(int gameMode, bool isGroupWon);
    void PlayerReachedNewRank();

    // Hooks an analytics service may fill; they compose nothing.
    void ReportMultiplayerEnd() {}
    void likedFacebookPage() {}
    void rateAppSuccess() {}
    void rateAppRateShow() {}
    void ReportNotificationsOff() {}
    void FacebookDialogOpen() {}
    void FacebookLogin() {}
    void FacebookLoginSuccess() {}
    void FacebookLoginFailded() {}

    // time / 5 rounded half to even, times 5.
    static int RoundTime(float time);

    void NewDesignEvent(const std::string& name);
    void NewDesignEvent(const std::string& name, float val);
    void NewBusinessEvent(const std::string& eventName, const std::string& eventCurrency, int amount);

    // The sinks: nothing is attached in this build; tests and a later analytics service listen here.
    engine::Delegate<void(const std::string&, std::optional<float>)> onDesignEvent;
    engine::Delegate<void(const std::string&, const std::string&, int)> onBusinessEvent;
};
