/*
 * Declares two parallel trees, CityBossesData and CitiesData, each a list of places that in turn
 * hold a list of per-player counters. The two trees share no types, so a field added to one has to
 * be added to the other by hand if both need it. Their records look alike but number some fields
 * differently, so they are not interchangeable.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// City and city-boss progress of a sibling title, carried in the player record (fields 124 and 125).

struct CityBossesData_CityBossPlayerData final {
#define FIELDS(F)               \
    F(1, id, NStr)              \
    F(2, timesPlayed, I32)      \
    F(3, timesWon, I32)         \
    F(4, challengesWon, I32)
    PROTO_RECORD(Annotated, CityBossesData_CityBossPlayerData, "CityBossesData::CityBossPlayerData", FIELDS)
#undef FIELDS
};

struct CityBossesData_CityBossData final {
#define FIELDS(F)                                            \
    F(1, id, NStr)                                           \
    F(2, timesPlayed, I32)                                   \
    F(3, timesWon, I32)                                      \
    F(4, playersData, NVec<CityBossesData_CityBossPlayerData>)
    PROTO_RECORD(Annotated, CityBossesData_CityBossData, "CityBossesData::CityBossData", FIELDS)
#undef FIELDS
};

struct CityBossesData final {
    using CityBossData = CityBossesData_CityBossData;
    using CityBossPlayerData = CityBossesData_CityBossPlayerData;
#define FIELDS(F) F(1, bosses, NVec<CityBossData>)
    PROTO_RECORD(Annotated, CityBossesData, "CityBossesData", FIELDS)
#undef FIELDS
};

struct CitiesData_CityPlayerData final {
// Numbers 1 to 4 match CityBossPlayerData in type and meaning; number 5 exists in this record
// alone, so a reader of the boss type would lose the flag.
#define FIELDS(F)               \
    F(1, id, NStr)              \
    F(2, timesPlayed, I32)      \
    F(3, timesWon, I32)         \
    F(4, challengesWon, I32)    \
    F(5, isShownWinStory, Bool)
    PROTO_RECORD(Annotated, CitiesData_CityPlayerData, "CitiesData::CityPlayerData", FIELDS)
#undef FIELDS
};

// Field number 3 is not used.
struct CitiesData_CityData final {
// Number 2 is numWon here but timesPlayed in CityBossData: a boss played 7 times, read as a city,
// would show 7 wins.
#define FIELDS(F)                                    \
    F(1, id, NStr)                                   \
    F(2, numWon, I32)                                \
    F(4, playersData, NVec<CitiesData_CityPlayerData>)
    PROTO_RECORD(Annotated, CitiesData_CityData, "CitiesData::CityData", FIELDS)
#undef FIELDS
};

struct CitiesData final {
    using CityData = CitiesData_CityData;
    using CityPlayerData = CitiesData_CityPlayerData;
#define FIELDS(F) F(1, cities, NVec<CityData>)
    PROTO_RECORD(Annotated, CitiesData, "CitiesData", FIELDS)
#undef FIELDS
};
