/*
 * Declares how a local record and the server's copy become one record, with the rule picked by
 * overload on the type of `local`. The nested mergers supply the list rules: MyEquals tells
 * whether two entries stand for the same thing, and MyResolver makes one entry of such a pair.
 * They hold no state, so a temporary is enough for a merge. GetFile stands apart from the merging
 * and only looks up an entry by key.
 */
#pragma once
#include <optional>
#include <string>

#include "savedata/records/CareerDAO.h"
#include "savedata/records/CarrerDAO.h"
#include "savedata/records/CloudSyncData.h"
#include "savedata/records/OwnedItemsDAO.h"
#include "savedata/QZCloudSyncServerCopy.h"
#include "savedata/QZResolveConflict.h"
#include "savedata/records/TournamentScoreDAO.h"

// Declarations are enough for these four, as they appear here only inside std::optional in
// function signatures. Code that calls those overloads must include the full record.
struct AchivementsDAO;
struct LeagueDAO;
struct PlayerModel;
struct TournamentDAO;

// Merges the server's copy of a saved record ("remote", read from sync's server copy of fileKey) with
// the local record. A remote copy that is missing or cannot be decoded keeps the local record; fields
// that no rule names keep their local values.
class ProtoModelExtensions {
public:
    // Matches by tournament type and keeps the higher count of each medal.
    struct ScoreDAOMerger : IMergeInterface<ScoreDAO> {
        bool MyEquals(const ScoreDAO& a, const ScoreDAO& b) const override;
        ScoreDAO MyResolver(const ScoreDAO& a, const ScoreDAO& b) const override;
    };
    // Matches by name alone; MyResolver returns its first argument, so argument order matters.
    struct OwnedItemDAOMerger : IMergeInterface<OwnedItemDAO> {
        bool MyEquals(const OwnedItemDAO& a, const OwnedItemDAO& b) const override;
        OwnedItemDAO MyResolver(const OwnedItemDAO& a, const OwnedItemDAO& b) const override;
    };
    // Matches by stage name and keeps the highest score, stars and play count separately.
    struct CarrerStageDAOMerger : IMergeInterface<CarrerStageDAO> {
        bool MyEquals(const CarrerStageDAO& a, const CarrerStageDAO& b) const override;
        CarrerStageDAO MyResolver(const CarrerStageDAO& a, const CarrerStageDAO& b) const override;
    };
    // Matches by id and picks one whole group by games played, with the second argument winning a
    // tie.
    struct CareerGroupDAOMerger : IMergeInterface<CareerGroupDAO> {
        bool MyEquals(const CareerGroupDAO& a, const CareerGroupDAO& b) const override;
        CareerGroupDAO MyResolver(const CareerGroupDAO& a, const CareerGroupDAO& b) const override;
    };

    // The first file of `data` whose key is exactly `key`; none when there is no data or no such file.
    static const CloudSyncData::CloudSyncFile* GetFile(const CloudSyncData* data, const std::string& key);

    // The result is none only when both sides are absent. Coins and dollars are the server's
    // amounts plus the local change since the last sync, not the larger of two totals.
    static std::optional<PlayerModel> DefaultConflictResolution(const std::optional<PlayerModel>& local,
                                                                QZCloudSyncServerCopy& sync,
                                                                const std::string& fileKey);
    // No field-by-field merge: a server copy that decodes wins whole.
    static std::optional<LeagueDAO> DefaultConflictResolution(const std::optional<LeagueDAO>& local,
                                                              QZCloudSyncServerCopy& sync,
                                                              const std::string& fileKey);
    // A running tournament is not merged: the local one is kept.
    static std::optional<TournamentDAO> DefaultConflictResolution(const std::optional<TournamentDAO>& local,
                                                                  QZCloudSyncServerCopy& sync,
                                                                  const std::string& fileKey);
    // Merges the participants list with ScoreDAOMerger; if only one side has the list, that side's
    // record is returned whole.
    static std::optional<TournamentScoreDAO> DefaultConflictResolution(
        const std::optional<TournamentScoreDAO>& local, QZCloudSyncServerCopy& sync,
        const std::string& fileKey);
    static std::optional<OwnedItemsDAO> DefaultConflictResolution(const std::optional<OwnedItemsDAO>& local,
                                                                  QZCloudSyncServerCopy& sync,
                                                                  const std::string& fileKey);
    // Unlike the records that are one list, this also takes flag and name from the server when
    // both records exist.
    static std::optional<CarrerDAO> DefaultConflictResolution(const std::optional<CarrerDAO>& local,
                                                              QZCloudSyncServerCopy& sync,
                                                              const std::string& fileKey);
    // Entries are paired by their index in the list, so the order of achievements is part of the
    // saved format.
    static std::optional<AchivementsDAO> DefaultConflictResolution(const std::optional<AchivementsDAO>& local,
                                                                   QZCloudSyncServerCopy& sync,
                                                                   const std::string& fileKey);
    // Merges the groups list with CareerGroupDAOMerger, and other fields stay local when both
    // sides have the list.
    static std::optional<CareerDAO> DefaultConflictResolution(const std::optional<CareerDAO>& local,
                                                              QZCloudSyncServerCopy& sync,
                                                              const std::string& fileKey);
};
