/*
 * Settles records that exist both on this device and on the server, with one overload per record
 * type. Every overload but the tournament one decodes the server's bytes through Remote and falls
 * back to the side that exists when the other is absent. With both present, a record is taken
 * whole, merged field by field, or merged as a list. Records that are one list share MergeList,
 * which hands both lists and a merger to QZResolveConflict. The local record is only read; the
 * outcome is returned as a separate value.
 */
#include "savedata/ProtoModelExtensions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "savedata/records/AchivementsDAO.h"
#include "savedata/records/LeagueDAO.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/TournamentDAO.h"

namespace {

using R = QZResolveConflict;

// The server's copy as a record; none when there is no copy or it cannot be decoded.
template <class T>
std::optional<T> Remote(QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    // Having no server bytes is an ordinary case and is not logged, while bytes that fail to
    // decode are. Callers get none for both and can't tell them apart.
    std::optional<std::vector<uint8_t>> bytes = sync.GetServerBytes(fileKey);
    if (!bytes) return std::nullopt;
    std::optional<T> remote;
    // A failed load leaves remote as none, so the return below needs no branch of its own.
    if (!ProtoIO::LoadFromByteStream<T>(*bytes, remote))
        QZDebug::DebugLogError("Resolver: the server copy of " + fileKey + " can't be read");
    return remote;
}

// remote + the local amount since the last sync, kept within 0 and the largest int32.
int32_t AddSinceLastSync(int32_t remote, int32_t sinceLastSync) {
    // The sum is made in 64 bits because two int32 values can overflow: 2147483000 + 1000 gives
    // 2147484000, which is then cut to 2147483647. A negative amount works too: 50 with -80 gives
    // -30, which becomes 0.
    int64_t sum = int64_t(remote) + sinceLastSync;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

// The rule of the records that are one list: remote without the list keeps local, local without it takes
// remote, else the two lists are merged entry by entry.
template <class T, class E>
std::optional<T> MergeList(const std::optional<T>& local, QZCloudSyncServerCopy& sync,
                           const std::string& fileKey, std::optional<std::vector<E>> T::*list,
                           const IMergeInterface<E>& merger) {
    std::optional<T> remote = Remote<T>(sync, fileKey);
    // The test is for the list being present, not for it having entries: an empty but present list
    // goes on to the merge. With no local record either, this returns none.
    if (!remote || !(*remote.*list)) return local;
    // Here remote is known to have its list, so the whole remote record is returned, not just the
    // list.
    if (!local || !(*local.*list)) return remote;
    // Starting from local keeps its other fields; only the member that `list` points to is
    // replaced.
    T merged = *local;
    // Remote goes first and local second, as in the CarrerDAO merge. OwnedItemDAOMerger and
    // CareerGroupDAOMerger don't treat a and b alike, so keep the order.
    merged.*list = R::ResolveConflictMerge(*remote.*list, *local.*list, merger);
    return merged;
}

}  // namespace

// Medal counts play no part in matching, so two entries for one tournament type match even when
// their counts differ.
bool ProtoModelExtensions::ScoreDAOMerger::MyEquals(const ScoreDAO& a, const ScoreDAO& b) const {
    return a.tournamentType == b.tournamentType;
}

// The larger count is taken per medal, not the sum, so medals known to both sides aren't counted
// twice. Gold 3, silver 1 against gold 2, silver 4 gives gold 3, silver 4. The result starts as a
// new record, so a field added to ScoreDAO must be set here or it falls back to its default.
ScoreDAO ProtoModelExtensions::ScoreDAOMerger::MyResolver(const ScoreDAO& a, const ScoreDAO& b) const {
    ScoreDAO merged;
    merged.tournamentType = a.tournamentType;
    merged.gold = std::max(a.gold, b.gold);
    merged.silver = std::max(a.silver, b.silver);
    merged.bronze = std::max(a.bronze, b.bronze);
    return merged;
}

bool ProtoModelExtensions::OwnedItemDAOMerger::MyEquals(const OwnedItemDAO& a, const OwnedItemDAO& b) const {
    return a.name == b.name;
}

// Entries of the same name are not combined: a is kept whole and whatever differs in b is dropped.
OwnedItemDAO ProtoModelExtensions::OwnedItemDAOMerger::MyResolver(const OwnedItemDAO& a,
                                                                  const OwnedItemDAO&) const {
    return a;
}

bool ProtoModelExtensions::CarrerStageDAOMerger::MyEquals(const CarrerStageDAO& a,
                                                          const CarrerStageDAO& b) const {
    return a.name == b.name;
}

// The best of each field is taken separately, so the result may match neither input: score 120
// with 1 star and score 90 with 3 stars give 120 with 3 stars. Plays are not added up: 5 and 7
// give 7. Fields not set here get their defaults.
CarrerStageDAO ProtoModelExtensions::CarrerStageDAOMerger::MyResolver(const CarrerStageDAO& a,
                                                                      const CarrerStageDAO& b) const {
    CarrerStageDAO merged;
    merged.name = a.name;
    merged.bestScore = std::max(a.bestScore, b.bestScore);
    merged.stars = std::max(a.stars, b.stars);
    merged.timesPlayed = std::max(a.timesPlayed, b.timesPlayed);
    return merged;
}

bool ProtoModelExtensions::CareerGroupDAOMerger::MyEquals(const CareerGroupDAO& a,
                                                          const CareerGroupDAO& b) const {
    return a.id == b.id;
}

// One group is taken whole, so its fields still belong together. The one with more played games
// wins, and a tie gives b: 4 against 4 returns b.
CareerGroupDAO ProtoModelExtensions::CareerGroupDAOMerger::MyResolver(const CareerGroupDAO& a,
                                                                      const CareerGroupDAO& b) const {
    return a.playedGames > b.playedGames ? a : b;
}

// Works on a copy of local in stages: flags are joined, plain values come from the server, lists
// and the free coins time go through QZResolveConflict, and the balances are rebuilt last from the
// server's amount and the local change. A new PlayerModel field keeps its local value until it is
// added to one of these stages.
std::optional<PlayerModel> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<PlayerModel>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    std::optional<PlayerModel> remote = Remote<PlayerModel>(sync, fileKey);
    if (!remote) return local;
    if (!local) return remote;
    const PlayerModel& r = *remote;
    PlayerModel m = *local;  // local's values stay where no rule says otherwise

    // A flag that is true on either side stays true, so a merge never clears one of these.
    for (bool PlayerModel::*flag :
         {&PlayerModel::shownTutorial, &PlayerModel::playerRatedApp, &PlayerModel::shownMainMenuTutorial,
          &PlayerModel::playerLikedFacebookPage, &PlayerModel::starsForCoinsTipShown,
          &PlayerModel::leagueTutorialShown, &PlayerModel::spinTutorialShown,
          &PlayerModel::multiplayerMatchPlayed, &PlayerModel::lookChosen})
        m.*flag = r.*flag || m.*flag;

    // The server wins for this block even when the local value is higher: score 100 on the server
    // and 250 here gives 100.
    m.coinCount = r.coinCount;
    m.score = r.score;
    m.leagueGamesPlayed = r.leagueGamesPlayed;
    m.arcadeGamesPlayed = r.arcadeGamesPlayed;
    m.creationTime = r.creationTime;
    m.usedShoe = r.usedShoe;
    m.usedRacket = r.usedRacket;
    m.numBalls = r.numBalls;
    m.multiplayerWins = r.multiplayerWins;
    m.multiplayerLoses = r.multiplayerLoses;
    m.timeStartedCollectingPoints = r.timeStartedCollectingPoints;
    m.countryPoints = r.countryPoints;
    m.rankingsScore = r.rankingsScore;
    m.competitionStart = r.competitionStart;
    m.competitionEnd = r.competitionEnd;
    m.usedCourt = r.usedCourt;
    m.usedLook = r.usedLook;
    m.usedCameraView = r.usedCameraView;
    m.skillPoints = r.skillPoints;
    m.name = r.name;
    m.flag = r.flag;
    m.lastTimeTookEnergy = r.lastTimeTookEnergy;
    m.energy = r.energy;
    m.energyDrinkCount = r.energyDrinkCount;
    m.energyDrinkGiven = r.energyDrinkGiven;
    m.version = r.version;
    m.eloRating = r.eloRating;
    m.idNum = r.idNum;
    m.timeToNextDailyCoins = r.timeToNextDailyCoins;
    m.DailyCoinsCount = r.DailyCoinsCount;
    m.practiceModeGamesPlayed = r.practiceModeGamesPlayed;
    m.x01ModeGamesPlayed = r.x01ModeGamesPlayed;
    m.aroundTheClockGamesPlayed = r.aroundTheClockGamesPlayed;
    m.aiGamesPlayed = r.aiGamesPlayed;
    m.passAndPlayGamesPlayed = r.passAndPlayGamesPlayed;
    m.pid = r.pid;

    // These m lists still hold local's values, since nothing above has touched them, so each call
    // gets the remote list and then the local one.
    m.skills = R::ResolveConflictTakeRemoteListIfNotEmpty(r.skills, m.skills);
    m.trainings = R::ResolveConflictTakeRemoteListIfNotEmpty(r.trainings, m.trainings);
    m.trainingsCooldown =
        R::ResolveConflictTakeRemoteListIfNotEmpty(r.trainingsCooldown, m.trainingsCooldown);
    m.trainingsToDisplay =
        R::ResolveConflictTakeRemoteListIfNotEmpty(r.trainingsToDisplay, m.trainingsToDisplay);
    m.look = R::ResolveConflictTakeRemoteListIfNotEmpty(r.look, m.look);
    m.multiplayerMessages =
        R::ResolveConflictTakeRemoteListIfNotEmpty(r.multiplayerMessages, m.multiplayerMessages);

    m.timeToNextFreeCoins = R::ResolveConflictTakeMax(r.timeToNextFreeCoins, m.timeToNextFreeCoins);
    // The local total is ignored; only the local change since the last sync is added to the
    // server's amount. Server 500 with a change of 120 gives 620, and with -600 gives 0. The
    // change itself is read from m, which still has local's value, and the merge doesn't reset it.
    m.coins = AddSinceLastSync(r.coins, m.coinsSinceLastSync);
    m.orvaneDollars = AddSinceLastSync(r.orvaneDollars, m.dollarsSinceLastSync);
    m.gamesWon = r.gamesWon + m.gamesWonSinceLastSync;
    return m;
}

// The two are never mixed: a readable server copy replaces the local league whole, and none comes
// back only when both are absent.
std::optional<LeagueDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<LeagueDAO>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    std::optional<LeagueDAO> remote = Remote<LeagueDAO>(sync, fileKey);
    return remote ? remote : local;
}

// The server copy isn't even requested, so a damaged one goes unlogged here.
std::optional<TournamentDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<TournamentDAO>& local, QZCloudSyncServerCopy&, const std::string&) {
    return local;
}

std::optional<TournamentScoreDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<TournamentScoreDAO>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    return MergeList(local, sync, fileKey, &TournamentScoreDAO::participants, ScoreDAOMerger());
}

std::optional<OwnedItemsDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<OwnedItemsDAO>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    return MergeList(local, sync, fileKey, &OwnedItemsDAO::ownedItems, OwnedItemDAOMerger());
}

// MergeList doesn't fit this record, because flag and name are taken from the server besides the
// stages being merged.
std::optional<CarrerDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<CarrerDAO>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    std::optional<CarrerDAO> remote = Remote<CarrerDAO>(sync, fileKey);
    if (!remote) return local;
    if (!local) return remote;
    CarrerDAO merged = *local;
    merged.flag = remote->flag;
    merged.name = remote->name;
    // Lists on both sides are merged, a list on one side is taken as it is, and with none on
    // either side stages stays none.
    if (remote->stages && local->stages)
        merged.stages = R::ResolveConflictMerge(remote->stages, local->stages, CarrerStageDAOMerger());
    else
        merged.stages = remote->stages ? remote->stages : local->stages;
    return merged;
}

// Achievements are paired by position, not by name, so both sides must keep them in the same
// order; inserting one in the middle would join the progress of different achievements.
std::optional<AchivementsDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<AchivementsDAO>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    std::optional<AchivementsDAO> remote = Remote<AchivementsDAO>(sync, fileKey);
    if (!remote) return local;
    if (!remote->achivements) {
        QZDebug::DebugLog("Resolver: returning local achievements");
        return local;
    }
    if (!local || !local->achivements) {
        QZDebug::DebugLog("Resolver: returning remote achievements");
        return remote;
    }
    const std::vector<AchivementDAO>& theirs = *remote->achivements;
    const std::vector<AchivementDAO>& mine = *local->achivements;
    std::vector<AchivementDAO> merged;
    // Runs to the end of the longer list, and the extra entries are copied from the side that has
    // them. With 5 of theirs and 3 of mine, 0 to 2 are combined and 3 and 4 are theirs.
    for (size_t i = 0; i < std::max(theirs.size(), mine.size()); ++i) {
        if (i >= mine.size()) {
            merged.push_back(theirs[i]);
        } else if (i >= theirs.size()) {
            merged.push_back(mine[i]);
        } else {
            // Starts from the local entry so fields not named below survive. The larger of each
            // counter is kept, so progress doesn't go back: completed 4 and 6 give 6, while
            // reported 4 and 3 give 4.
            AchivementDAO both = mine[i];
            both.name = theirs[i].name;
            both.numStepsCompleted = std::max(theirs[i].numStepsCompleted, mine[i].numStepsCompleted);
            both.numStepsReported = std::max(theirs[i].numStepsReported, mine[i].numStepsReported);
            both.numStepsSync = std::max(theirs[i].numStepsSync, mine[i].numStepsSync);
            merged.push_back(std::move(both));
        }
    }
    AchivementsDAO result = *local;
    result.achivements = std::move(merged);
    return result;
}

std::optional<CareerDAO> ProtoModelExtensions::DefaultConflictResolution(
    const std::optional<CareerDAO>& local, QZCloudSyncServerCopy& sync, const std::string& fileKey) {
    return MergeList(local, sync, fileKey, &CareerDAO::groups, CareerGroupDAOMerger());
}

// The pointer refers into data->files, so it is good only while data lives and that vector isn't
// changed.
const CloudSyncData::CloudSyncFile* ProtoModelExtensions::GetFile(const CloudSyncData* data,
                                                                  const std::string& key) {
    if (!data) return nullptr;
    for (const CloudSyncData::CloudSyncFile& file : data->files)
        if (file.key == key) return &file;
    return nullptr;
}
