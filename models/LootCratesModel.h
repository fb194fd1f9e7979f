/*
 * Declares the model of loot spaces, counters and progress lists, with the speed setting as an
 * enum. The spaces describe single boxes, while the progress records gather running figures per
 * kind of box. The records store state without enforcing it: no flag, time or count here follows
 * from another.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// Loot crates of a sibling title, carried in the player record (field 103).

PROTO_ENUM(LootCratesModel_LootboxSpeedType, "LootCratesModel::LootboxSpeedType", def, times2, times4)

struct LootCratesModel_LootSpace final {
// isOccupied, isOpening and isOpened are independent flags, so code that moves a space from one
// stage to the next has to set and clear each of them.
#define FIELDS(F)                        \
    F(1, isOccupied, Bool)               \
    F(2, boxType, I32)                   \
    F(3, timeWhenStartedOpening, I64)    \
    F(4, isOpening, Bool)                \
    F(5, subtype, I32)                   \
    F(6, season, I32)                    \
    F(7, isOpened, Bool)                 \
    F(8, useServerTime, Bool)
    PROTO_RECORD(Annotated, LootCratesModel_LootSpace, "LootCratesModel::LootSpace", FIELDS)
#undef FIELDS
};

struct LootCratesModel_LootBoxProgress final {
// boxType and subtype are numbers 1 and 2 here but 2 and 5 in LootSpace, so copy them by name,
// never as bytes. The two subcounts are floats and can hold fractions.
#define FIELDS(F)                     \
    F(1, boxType, I32)                \
    F(2, subtype, I32)                \
    F(3, cumulativeNewChance, F32)    \
    F(4, rareCardsSubcount, F32)      \
    F(5, epicCardsSubcount, F32)      \
    F(6, season, I32)                 \
    F(7, numTimesGiven, I32)
    PROTO_RECORD(Annotated, LootCratesModel_LootBoxProgress, "LootCratesModel::LootBoxProgress", FIELDS)
#undef FIELDS
};

struct LootCratesModel final {
    using LootboxSpeedType = LootCratesModel_LootboxSpeedType;
    using LootSpace = LootCratesModel_LootSpace;
    using LootBoxProgress = LootCratesModel_LootBoxProgress;
// progressBoxesOpenedLast24Hours is a stored number and does not fall as time passes. progressList
// and boxTypeProgressList share one record type, so the compiler will not notice if they are
// swapped.
#define FIELDS(F)                                        \
    F(1, lootSpaces, NVec<LootSpace>)                    \
    F(2, additionalNumberOfSpaces, I32)                  \
    F(3, lastTimeWhenFreeBoxGiven, I64)                  \
    F(4, numberOFBoxesGiven, I32)                        \
    F(5, progressBoxProgress, I32)                       \
    F(6, maxMultiplayerSeasonReached, I32)               \
    F(7, lastTimeWhenProgressBoxBecameAvailable, I64)    \
    F(8, progressBoxesOpenedLast24Hours, I32)            \
    F(9, speedType, Enum<LootboxSpeedType>)              \
    F(10, progressList, NVec<LootBoxProgress>)           \
    F(11, boxTypeProgressList, NVec<LootBoxProgress>)
    PROTO_RECORD(Annotated, LootCratesModel, "LootCratesModel", FIELDS)
#undef FIELDS
};
