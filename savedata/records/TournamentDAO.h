/*
 * Lists the record's fields once in a macro that PROTO_RECORD expands, then undefines it so that
 * another record can reuse the name.
 */
#pragma once
#include "savedata/records/LeagueMemberDAO.h"
#include "savedata/records/ProtoRecord.h"

// One knockout tournament, root record of "tournament-<type>.bytes". The player sits at index 0.
struct TournamentDAO final {
// Saved bytes identify a field by its number, so existing numbers must keep their field and type.
#define FIELDS(F)                              \
    F(1, participants, NVec<LeagueMemberDAO>)  \
    F(2, machesPlayed, I32)                    \
    F(3, tournamentType, I32)                  \
    F(4, stage, NStr)                          \
    F(5, semiName, NStr)                       \
    F(6, quarterName, NStr)                    \
    F(7, tirdPlaceName, NStr)                  \
    F(8, finalsName, NStr)                     \
    F(9, buttonName, NStr)
    PROTO_RECORD(Annotated, TournamentDAO, "TournamentDAO", FIELDS)
#undef FIELDS
};
