/*
 * Describes three separate message families as data: a challenge with its skill bonuses, an
 * opponent, and a spread built from nested ranges. A record is a FIELDS list of number, name and
 * type that PROTO_RECORD takes as an argument. The number tells fields apart in stored data, so
 * renumbering would send old values to the wrong member. Inner records come before the ones that
 * hold them, and FIELDS is undefined after use so that the next record can define its own.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// A cue-sports challenge's goals with their rewards, its computer opponents and its aim spread, which
// the room catalogue nests too. Every record keeps the fields it does not declare; the codes are carried
// uninterpreted.
namespace Snooker {

// Stands at namespace scope under a flattened name; the alias in StageChallengeSetup gives back
// the short one, and the string passed to PROTO_RECORD keeps the :: spelling.
struct StageChallengeSetup_PlayerSkillBonus final {
#define FIELDS(F)       \
    F(1, property, I32) \
    F(2, addValue, F32)
    PROTO_RECORD(Schema, StageChallengeSetup_PlayerSkillBonus,
                 "Snooker::StageChallengeSetup::PlayerSkillBonus", FIELDS)
#undef FIELDS
};

struct StageChallengeSetup final {
    using PlayerSkillBonus = StageChallengeSetup_PlayerSkillBonus;
// The two locks are pairs of a switch and its value: 21 with 22, and 23 with 24. The list does not
// tie a pair together, so a value can be present while its switch is off. cueName (18) is a
// separate field from lockCueName (24).
#define FIELDS(F)                              \
    F(1, name, Str)                            \
    F(2, type, I32)                            \
    F(3, classifiers, Vec<int32_t>)            \
    F(4, okBallsToPotWithReds, Vec<int32_t>)   \
    F(5, allowedPocketType, I32)               \
    F(6, ballsPocketRestrictions, I32)         \
    F(7, countBalls, Bool)                     \
    F(8, ballCount, I32)                       \
    F(9, cashWon, I32)                         \
    F(10, experience, I32)                     \
    F(11, coinsWon, I32)                       \
    F(12, energyDrinkWon, I32)                 \
    F(13, needWinCount, I32)                   \
    F(14, skillBonuses, Vec<PlayerSkillBonus>) \
    F(15, cardsWon, I32)                       \
    F(16, boxesWon, I32)                       \
    F(17, cuesWon, I32)                        \
    F(18, cueName, Str)                        \
    F(19, lootboxType, I32)                    \
    F(20, lootboxSubtype, I32)                 \
    F(21, lockToCueType, Bool)                 \
    F(22, lockCardType, I32)                   \
    F(23, lockToCue, Bool)                     \
    F(24, lockCueName, Str)
    PROTO_RECORD(Schema, StageChallengeSetup, "Snooker::StageChallengeSetup", FIELDS)
#undef FIELDS
};

struct StageOpponent final {
#define FIELDS(F)                \
    F(1, opponentName, Str)      \
    F(2, ballSelectionType, I32) \
    F(3, pointsPercent, F32)     \
    F(4, maxRedsPercent, F32)    \
    F(5, colorsPreference, F32)  \
    F(6, secondsPerShot, F32)    \
    F(7, straightPoolBalls, I32)
    PROTO_RECORD(Schema, StageOpponent, "Snooker::StageOpponent", FIELDS)
#undef FIELDS
};

// The leaf of the spread records. It serves as a value, a range and a length range alike, so a
// change here reaches all three uses. The field list does not require min to be below max.
struct SpreadDefinition_FloatRange final {
#define FIELDS(F)  \
    F(1, min, F32) \
    F(2, max, F32)
    PROTO_RECORD(Schema, SpreadDefinition_FloatRange, "Snooker::SpreadDefinition::FloatRange", FIELDS)
#undef FIELDS
};

struct SpreadDefinition_RangedPoint final {
#define FIELDS(F)                                 \
    F(1, value, Msg<SpreadDefinition_FloatRange>) \
    F(2, range, Msg<SpreadDefinition_FloatRange>)
    PROTO_RECORD(Schema, SpreadDefinition_RangedPoint, "Snooker::SpreadDefinition::RangedPoint", FIELDS)
#undef FIELDS
};

struct SpreadDefinition_SpreadRangePoint final {
#define FIELDS(F)                                     \
    F(1, spread, Msg<SpreadDefinition_RangedPoint>)   \
    F(2, alphaTop, Msg<SpreadDefinition_RangedPoint>) \
    F(3, alphaBottom, Msg<SpreadDefinition_RangedPoint>)
    PROTO_RECORD(Schema, SpreadDefinition_SpreadRangePoint, "Snooker::SpreadDefinition::SpreadRangePoint",
                 FIELDS)
#undef FIELDS
};

// Here min and max are whole SpreadRangePoint records, not floats as in FloatRange. Fully filled,
// one of these holds 26 floats: 2 points of 3 RangedPoints of 2 ranges of 2 floats make 24, and
// lengthRange adds 2.
struct SpreadDefinition_LengthSpreadRange final {
#define FIELDS(F)                                     \
    F(1, min, Msg<SpreadDefinition_SpreadRangePoint>) \
    F(2, max, Msg<SpreadDefinition_SpreadRangePoint>) \
    F(3, spreadType, I32)                             \
    F(4, lengthRange, Msg<SpreadDefinition_FloatRange>)
    PROTO_RECORD(Schema, SpreadDefinition_LengthSpreadRange, "Snooker::SpreadDefinition::LengthSpreadRange",
                 FIELDS)
#undef FIELDS
};

// The switches and the two ranges are independent of each other.
struct SpreadDefinition final {
    using LengthSpreadRange = SpreadDefinition_LengthSpreadRange;
    using SpreadRangePoint = SpreadDefinition_SpreadRangePoint;
    using RangedPoint = SpreadDefinition_RangedPoint;
    using FloatRange = SpreadDefinition_FloatRange;
// Fields 3 and 5 have the same type and differ by number alone, so swapping the numbers would
// still compile but would exchange the two ranges in existing data.
#define FIELDS(F)                             \
    F(1, useInTopView, Bool)                  \
    F(2, useInBottomView, Bool)               \
    F(3, spreadRange, Msg<LengthSpreadRange>) \
    F(4, useTopSpreadRange, Bool)             \
    F(5, topSpreadRange, Msg<LengthSpreadRange>)
    PROTO_RECORD(Schema, SpreadDefinition, "Snooker::SpreadDefinition", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
