/*
 * Builds a challenge from the bottom up: ball settings make up table states, and the challenge
 * holds both, along with props and the opponents, goals and spread from the stage set-up header.
 * The records store values and check none of them, so agreement between fields is up to the code
 * that fills them. Many values stand beside a Bool that names them, as minScore does beside
 * useMinScore; read the Bool first, because a 0 alone does not tell whether the value was meant.
 * Keeping undeclared fields lets a challenge with extra fields be loaded and saved without losing
 * them.
 */
#pragma once
#include "models/SnookerStageSetup.h"
#include "models/SnookerVectors.h"
#include "savedata/records/ProtoRecord.h"

// The set-up of one cue-sports challenge: rules, scores, time limits, aiming aids, spread, overrides,
// opponents, goals, balls to place, table states to start from and props. Every record keeps the fields
// it does not declare; the kind fields are carried uninterpreted.
namespace Snooker {

// One ball placed on the table: the cue ball and each object ball use it.
struct Challenge_BallSetting final {
// A new setting has isScaleSet false and scale 0.0, so using scale without testing the flag would
// give a ball of no size. position is an InternalVector3, which is a different type from the game
// state's Vector3.
#define FIELDS(F)                        \
    F(1, position, Msg<InternalVector3>) \
    F(2, type, I32)                      \
    F(3, isScaleSet, Bool)               \
    F(4, scale, F32)
    PROTO_RECORD(Schema, Challenge_BallSetting, "Snooker::Challenge::BallSetting", FIELDS)
#undef FIELDS
};

// A table to start from, with the cue ball's direction, power, spin and motion.
struct Challenge_TableState final {
// The cue ball is a single field and the object balls are a list, so a loop over balls does not
// reach the cue ball. velocityDirection and power are stored apart from velocity, and nothing here
// derives one from the other: after changing the power, velocity still has its old value.
#define FIELDS(F)                                 \
    F(1, cueBall, Msg<Challenge_BallSetting>)     \
    F(2, balls, Vec<Challenge_BallSetting>)       \
    F(3, velocityDirection, Msg<InternalVector3>) \
    F(4, power, F32)                              \
    F(5, spin, Msg<InternalVector2>)              \
    F(6, spinMult, F32)                           \
    F(7, velocity, Msg<InternalVector3>)          \
    F(8, angleVelocity, Msg<InternalVector3>)
    PROTO_RECORD(Schema, Challenge_TableState, "Snooker::Challenge::TableState", FIELDS)
#undef FIELDS
};

// One prop on the table.
struct Challenge_LevelItemDescription final {
// Rotation has three parts here, unlike the four-part rotation of the game state records. Scale is
// a vector as well, so a prop can be stretched along one axis, while a ball has a single factor.
#define FIELDS(F)                        \
    F(1, name, Str)                      \
    F(2, position, Msg<InternalVector3>) \
    F(3, rotation, Msg<InternalVector3>) \
    F(4, scale, Msg<InternalVector3>)    \
    F(5, type, I32)
    PROTO_RECORD(Schema, Challenge_LevelItemDescription, "Snooker::Challenge::LevelItemDescription", FIELDS)
#undef FIELDS
};

// topAimLengthMult defaults to 1.0 and is written when it differs, 0.0 included.
struct Challenge final {
    using BallSetting = Challenge_BallSetting;
    using TableState = Challenge_TableState;
    using LevelItemDescription = Challenge_LevelItemDescription;
// The numbers 1 to 74 are all in use, so a new field starts at 75. cueBall and balls describe a
// table directly, while tableStates holds further complete tables, each with its own cue ball;
// editing one leaves the other unchanged. aimLengthMult is a plain F32 and starts at 0.0, but
// topAimLengthMult starts at 1.0, so a new challenge does not have equal multipliers.
#define FIELDS(F)                                  \
    F(1, name, Str)                                \
    F(2, numCueBalls, I32)                         \
    F(3, challengeType, I32)                       \
    F(4, rulesName, I32)                           \
    F(5, nominateBallType, I32)                    \
    F(6, useMinScore, Bool)                        \
    F(7, minScore, I32)                            \
    F(8, player1StartScore, I32)                   \
    F(9, player2StartScore, I32)                   \
    F(10, minShotsTillRewind, I32)                 \
    F(11, numRewinds, I32)                         \
    F(12, canUseFreeWhenPassed, Bool)              \
    F(13, adjustFirstAimToFirstState, Bool)        \
    F(14, adjustFirstAimToBall, Bool)              \
    F(15, firstAimBallIndex, I32)                  \
    F(16, leadOpponents, Vec<StageOpponent>)       \
    F(17, challenges, Vec<StageChallengeSetup>)    \
    F(18, useOriginalPositionForColors, Bool)      \
    F(19, useTimeout, Bool)                        \
    F(20, timeoutSeconds, F32)                     \
    F(21, aimLengthMult, F32)                      \
    F(22, disableVisualisePower, Bool)             \
    F(23, useRoom, Bool)                           \
    F(24, roomType, I32)                           \
    F(25, useSpread, Bool)                         \
    F(26, spread, Msg<SpreadDefinition>)           \
    F(27, minSpeed, F32)                           \
    F(28, maxSpeed, F32)                           \
    F(29, tableConfigIndex, I32)                   \
    F(30, useBaseState, Bool)                      \
    F(31, spinText, Str)                           \
    F(32, shotsTillSpinDisappear, I32)             \
    F(33, spinSetting, Msg<InternalVector3>)       \
    F(34, challengeName, Str)                      \
    F(35, introDescription, Str)                   \
    F(36, introExplanation, Str)                   \
    F(37, useCoachDialog, Bool)                    \
    F(38, skipFirstPart, Bool)                     \
    F(39, skipSecondPart, Bool)                    \
    F(40, playingAgainstPlayer, Str)               \
    F(41, cueBall, Msg<BallSetting>)               \
    F(42, balls, Vec<BallSetting>)                 \
    F(43, tableStates, Vec<TableState>)            \
    F(44, aimingType, I32)                         \
    F(45, aimingPressure, F32)                     \
    F(46, creationVersion, I32)                    \
    F(47, energyRequired, I32)                     \
    F(48, arenaIndex, I32)                         \
    F(49, rewindCost, I32)                         \
    F(50, nominationType, I32)                     \
    F(51, cueNameOverride, Str)                    \
    F(52, cueLevelOverride, I32)                   \
    F(53, isBallScaleOverriden, Bool)              \
    F(54, ballScale, F32)                          \
    F(55, alwaysShowIntro, Bool)                   \
    F(56, isFirstShotBreakShot, Bool)              \
    F(57, shouldOverrideTablePhysics, Bool)        \
    F(58, tablePhysicsIndex, I32)                  \
    F(59, playerType, I32)                         \
    F(60, controlsIndex, I32)                      \
    F(61, shouldOverridePlayerType, Bool)          \
    F(62, shouldOverrideControlsIndex, Bool)       \
    F(63, shouldRandomizeRotations, Bool)          \
    F(64, randomSeedForRotations, I32)             \
    F(65, props, Vec<LevelItemDescription>)        \
    F(66, adjustSelectedBallToFirstSelected, Bool) \
    F(67, firstSelectedBallIndex, I32)             \
    F(68, topAimLengthMult, F32Def<1.0f>)          \
    F(69, minAimLineLength, F32)                   \
    F(70, addAimLineLength, F32)                   \
    F(71, addAimLineLengthTop, F32)                \
    F(72, useTotalChallengeTimeout, Bool)          \
    F(73, totalChallengeTimeInSeconds, F32)        \
    F(74, cameraBehaviourDBOverride, Str)
    // Notes on single fields belong outside the FIELDS list: a // comment on one of its lines
    // would run on through the backslash and swallow the fields that follow. The name in quotes is
    // separate from the C++ name, so renaming the struct does not change it.
    PROTO_RECORD(Schema, Challenge, "Snooker::Challenge", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
