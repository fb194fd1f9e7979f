/*
 * Declares the online rooms as plain data, from the leaves up to MultiplayerRooms, which lists
 * rooms, connection descriptions and user-name rules. A room in turn nests its formats, lock
 * condition, ribbon colour, spread and task probabilities. A nested record has to be declared
 * before the one that names it, and the types not declared here, such as LockCondition or
 * TaskProbability, come from the included headers. The structs are flat with underscores in their
 * names, and aliases in the outer structs give back the nested spelling.
 */
#pragma once
#include "models/SnookerConnectionRecords.h"
#include "models/SnookerStageSetup.h"
#include "savedata/records/ProtoRecord.h"

// The cue-sports online room catalogue: rooms, connection plans and user-name rules. Every record keeps
// the fields it does not declare; nothing here selects a room or applies a format range.
namespace Snooker {

// Ties a span of versions to one format code. The field list sets no rule on the order of the two
// bounds, on whether they are inclusive or on overlap between ranges, so the code that picks a
// format has to settle all three.
struct MultiplayerRooms_RoomFormats_RoomFormatRange final {
// FIELDS is defined anew for each record and undefined after use. Without the #undef the next
// definition, having a different body, would be an invalid macro redefinition.
#define FIELDS(F)         \
    F(1, minVersion, I32) \
    F(2, maxVersion, I32) \
    F(3, format, I32)
    // The struct name and the quoted name are passed separately, one joined with underscores and
    // the other with ::, so renaming one does not carry over to the other.
    PROTO_RECORD(Schema, MultiplayerRooms_RoomFormats_RoomFormatRange,
                 "Snooker::MultiplayerRooms::RoomFormats::RoomFormatRange", FIELDS)
#undef FIELDS
};

// Twin of Snooker::RoomFormats on the wire; this one keeps undeclared fields and always has its list.
struct MultiplayerRooms_RoomFormats final {
    using RoomFormatRange = MultiplayerRooms_RoomFormats_RoomFormatRange;
// defaultFormat sits beside the list rather than in it, so it can still be read when ranges is
// empty.
#define FIELDS(F)            \
    F(1, defaultFormat, I32) \
    F(2, ranges, Vec<RoomFormatRange>)
    // RoomFormatRange in the list above resolves through the alias at the top of the struct, so
    // the alias has to stay ahead of this line.
    PROTO_RECORD(Schema, MultiplayerRooms_RoomFormats, "Snooker::MultiplayerRooms::RoomFormats", FIELDS)
#undef FIELDS
};

// One pattern for user names, with its own case flag, so two rules in the same catalogue can
// differ in case handling.
struct MultiplayerRooms_UsernameRule final {
// The pattern is carried as text and its syntax is not fixed here. What a match means, acceptance
// or refusal, is also left to the code that applies the rule.
#define FIELDS(F)           \
    F(1, matchPattern, Str) \
    F(2, ignoreCase, Bool)
    PROTO_RECORD(Schema, MultiplayerRooms_UsernameRule, "Snooker::MultiplayerRooms::UsernameRule", FIELDS)
#undef FIELDS
};

// One room. Numbers 73 and 89 are not declared (kept like any unknown field); field 72 is the only
// 64-bit integer.
struct MultiplayerRooms_RoomInfo final {
// Several settings are stored as a switch and a separate value: 2 with 3, 59 with 60 and 61, 65
// with 66, 67 with 68. The value can be filled while its switch is false, so readers need to look
// at both. Some settings also exist in a single and a wider form that are independent fields:
// format (45) and formats (46), arenaIndex (28) and arenaIndexes (87), connectionProtocol (77) and
// connectionProtocolExtended (101). Field 59 spells Than and field 60 Then, and code using these
// members has to follow each spelling.
#define FIELDS(F)                                               \
    F(1, roomSprite, Str)                                       \
    F(2, useRibbonSprite, Bool)                                 \
    F(3, ribbonSprite, Str)                                     \
    F(4, ribbonColor, Msg<InternalColor>)                       \
    F(5, coinSprite, Str)                                       \
    F(6, fee, I32)                                              \
    F(7, numBalls, I32)                                         \
    F(8, redsConfiguration, I32)                                \
    F(9, numLines, I32)                                         \
    F(10, allIn, Bool)                                          \
    F(11, minStake, I32)                                        \
    F(12, maxStake, I32)                                        \
    F(13, experienceForWin, I32)                                \
    F(14, experienceForLose, I32)                               \
    F(15, rankedConnectionName, Str)                            \
    F(16, minGamesToPlayBeforeOpen, I32)                        \
    F(17, canUseTopView, Bool)                                  \
    F(18, aimLengthMult, F32)                                   \
    F(19, lengthRange, Msg<SpreadDefinition_FloatRange>)        \
    F(20, prize, I32)                                           \
    F(21, room, I32)                                            \
    F(22, roomName, Str)                                        \
    F(23, score, F32)                                           \
    F(24, EloRatingK, I32)                                      \
    F(25, overrideWinMsgOnCard, Str)                            \
    F(26, overrideFeeMsgOnCard, Str)                            \
    F(27, arenaName, Str)                                       \
    F(28, arenaIndex, I32)                                      \
    F(29, tableConfigIndex, I32)                                \
    F(30, maxStarRankForEntry, I32)                             \
    F(31, influenceOfSkill, F32)                                \
    F(32, skillOffset, F32)                                     \
    F(33, inflounceOfEquipment, F32)                            \
    F(34, shouldReportToServer, Bool)                           \
    F(35, shouldShowIntro, Bool)                                \
    F(36, stars, F32)                                           \
    F(37, starsType, I32)                                       \
    F(38, racketInfluence, F32)                                 \
    F(39, shoeInfluence, F32)                                   \
    F(40, maxSkillDifference, Msg<SpreadDefinition_FloatRange>) \
    F(41, description, Str)                                     \
    F(42, isElite, Bool)                                        \
    F(43, canUseShear, Bool)                                    \
    F(44, spreadDef, Msg<SpreadDefinition>)                     \
    F(45, format, I32)                                          \
    F(46, formats, Msg<MultiplayerRooms_RoomFormats>)           \
    F(47, disableVisualisePower, Bool)                          \
    F(48, lockCondition, Msg<LockCondition>)                    \
    F(49, roomUrl, Str)                                         \
    F(50, roomNameExtension, Str)                               \
    F(51, aimingType, I32)                                      \
    F(52, aimingPressure, F32)                                  \
    F(53, minVersion, I32)                                      \
    F(54, showProfilesInGame, Bool)                             \
    F(55, controlsIndex, I32)                                   \
    F(56, gameRules, I32)                                       \
    F(57, lootBoxSeason, I32)                                   \
    F(58, giveLootBox, Bool)                                    \
    F(59, useAimingMultWhenLessThanBalls, Bool)                 \
    F(60, aimingMultWhenLessThenBalls, F32)                     \
    F(61, minBallsBeforeAimingMult, I32)                        \
    F(62, useNominatePockets, Bool)                             \
    F(63, use8BallNominatePockets, Bool)                        \
    F(64, rackVelocityMult, F32)                                \
    F(65, overrideTableConfig, Bool)                            \
    F(66, physicsTableIndex, I32)                               \
    F(67, overrideBallScale, Bool)                              \
    F(68, ballScale, F32)                                       \
    F(69, bonusForMySeasonCue, I32)                             \
    F(70, bonusForMySeasonCueMin, I32)                          \
    F(71, bonusForMySeasonCueMax, I32)                          \
    F(72, timeIntervalForUpdateSponsorshipsInSeconds, I64)      \
    F(74, connectionFlowType, I32)                              \
    F(75, customServerAddress, Str)                             \
    F(76, serverPort, I32)                                      \
    F(77, connectionProtocol, I32)                              \
    F(78, isOffline, Bool)                                      \
    F(79, maxTimesToGiveLootBox, I32)                           \
    F(80, rewindTime, F32)                                      \
    F(81, roomStyleBase, Str)                                   \
    F(82, maxTimeForPlayerTurn, F32)                            \
    F(83, useTopViewCameraForShots, Bool)                       \
    F(84, tableNameConfigIndex, Str)                            \
    F(85, isGivingSponsorships, Bool)                           \
    F(86, taskProbabilities, Vec<TaskProbability>)              \
    F(87, arenaIndexes, Vec<int32_t>)                           \
    F(88, openLink, Str)                                        \
    F(90, preferTopView, Bool)                                  \
    F(91, useFx, Bool)                                          \
    F(92, useFxIfHasFXDefinedInSettings, Bool)                  \
    F(93, hideOnAndroid, Bool)                                  \
    F(94, hideOnIOS, Bool)                                      \
    F(95, topViewPrimary, Bool)                                 \
    F(96, snookersRequiredToWin, I32)                           \
    F(97, useSnookerStateGameTypeIfPossible, Bool)              \
    F(98, mt, I32)                                              \
    F(99, wt, I32)                                              \
    F(100, lt, I32)                                             \
    F(101, connectionProtocolExtended, I32)
    // The list above is one logical line joined by backslashes. To add a field at the end, give
    // the line of field 101 a backslash first. A // comment inside the list would swallow the
    // fields after it, because lines are joined before comments are removed. A type containing a
    // comma would also be split into extra macro arguments.
    PROTO_RECORD(Schema, MultiplayerRooms_RoomInfo, "Snooker::MultiplayerRooms::RoomInfo", FIELDS)
#undef FIELDS
};

// The root of the catalogue. Its aliases let callers write MultiplayerRooms::RoomInfo although the
// struct itself lives at namespace level.
struct MultiplayerRooms final {
    using RoomInfo = MultiplayerRooms_RoomInfo;
    using RoomFormats = MultiplayerRooms_RoomFormats;
    using UsernameRule = MultiplayerRooms_UsernameRule;
// minVersion here belongs to the whole catalogue and is separate from the minVersion a room has as
// field 53 and from the one in a format range. RoomFormats has an alias but no entry in this list,
// since formats are reached through a room's field 46.
#define FIELDS(F)                                            \
    F(1, rooms, Vec<RoomInfo>)                               \
    F(2, minVersion, I32)                                    \
    F(3, connectionDescriptions, Vec<ConnectionDescription>) \
    F(4, usernameRules, Vec<UsernameRule>)
    // The aliases RoomInfo and UsernameRule are used by the list expanded here, while
    // ConnectionDescription is named directly because it is a record of its own from an included
    // header.
    PROTO_RECORD(Schema, MultiplayerRooms, "Snooker::MultiplayerRooms", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
