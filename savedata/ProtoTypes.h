#pragma once
// Records and enumerations of the save data, registered with the record serializer. Each family keeps its
// own list; add a family by adding its list to the Concat below.
#include "savedata/LeagueDAO.h"
#include "savedata/LeagueMemberDAO.h"
#include "savedata/ProtoRecord.h"
#include "savedata/TournamentDAO.h"
#include "savedata/TournamentScoreDAO.h"

namespace savedata_types {

using LeagueAndTournamentRecords =
    proto::TypeList<LeagueMemberDAO, LeagueDAO, TournamentDAO, ScoreDAO, TournamentScoreDAO>;

}  // namespace savedata_types

template <>
struct proto::FolderTypes<proto::Folder::savedata> {
    using type = proto::Concat<savedata_types::LeagueAndTournamentRecords>;
};
