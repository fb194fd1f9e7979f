/*
 * Splits what a player did during a turn into one record type per kind of action and gathers them
 * in RecMatch_PlayerActions, which a turn embeds. Two helper macros supply the shared fields, and
 * each action's FIELDS list calls one of them before adding its own entries, if any. Since each
 * kind has its own list, the order between kinds is not stored directly and has to be rebuilt by
 * comparing timeOfAction. The helpers are undefined after the last action, so a new action belongs
 * above that point.
 */
#pragma once
#include "models/SnookerVectors.h"
#include "savedata/records/ProtoRecord.h"

// The timed actions of one recorded cue-sports turn, one list per kind of action. Every action starts
// with the same two fields and numbers its own from 201; all keep the fields they do not declare.
namespace Snooker {

// F is passed on as a parameter, so these entries expand with whatever macro the record is being
// built with. A change here affects all fourteen action records at once. Numbers 3 to 200 are
// unused, which leaves room for further common fields without touching the ones that start at 201.
#define SNOOKER_ACTION_COMMON(F) \
    F(1, timeOfAction, F32)      \
    F(2, didNotChange, Bool)

// didNotChange means that an entry in a list need not stand for a new value, so counting entries
// is not the same as counting changes.
struct RecMatch_ChangeAimAction final {
// Expands to three fields: timeOfAction as 1, didNotChange as 2 and aimAngle as 201.
#define FIELDS(F) SNOOKER_ACTION_COMMON(F) F(201, aimAngle, F32)
    PROTO_RECORD(Schema, RecMatch_ChangeAimAction, "Snooker::RecMatch::ChangeAimAction", FIELDS)
#undef FIELDS
};

// A two-component spin, unlike the hit's three.
struct RecMatch_ChangeSpinAction final {
// Numbers 201 and up are reused by every action with different meanings: 201 is a vector here but
// a float in ChangeAimAction. A number therefore only makes sense together with its record type.
#define FIELDS(F)                      \
    SNOOKER_ACTION_COMMON(F)           \
    F(201, spin, Msg<InternalVector2>) \
    F(202, horizontalAngle, F32)
    PROTO_RECORD(Schema, RecMatch_ChangeSpinAction, "Snooker::RecMatch::ChangeSpinAction", FIELDS)
#undef FIELDS
};

// The hit itself stores its strength separately as normPower, and nothing here states that the two
// use the same scale.
struct RecMatch_ChangePowerAction final {
#define FIELDS(F) SNOOKER_ACTION_COMMON(F) F(201, power, F32)
    PROTO_RECORD(Schema, RecMatch_ChangePowerAction, "Snooker::RecMatch::ChangePowerAction", FIELDS)
#undef FIELDS
};

struct RecMatch_ManipulateCameraAction final {
// The camera is named by index, and the two offsets are independent floats.
#define FIELDS(F)            \
    SNOOKER_ACTION_COMMON(F) \
    F(201, cameraIndex, I32) \
    F(202, yOffset, F32)     \
    F(203, y2Offset, F32)
    PROTO_RECORD(Schema, RecMatch_ManipulateCameraAction, "Snooker::RecMatch::ManipulateCameraAction", FIELDS)
#undef FIELDS
};

// isWalking is a state carried in the entry, so a start and a stop can both be recorded with this
// one type.
struct RecMatch_WalkAroundTableAction final {
#define FIELDS(F)               \
    SNOOKER_ACTION_COMMON(F)    \
    F(201, isWalking, Bool)     \
    F(202, cameraAimAngle, F32) \
    F(203, lookOffset, Msg<InternalVector2>)
    PROTO_RECORD(Schema, RecMatch_WalkAroundTableAction, "Snooker::RecMatch::WalkAroundTableAction", FIELDS)
#undef FIELDS
};

// aimAngle is a four-component vector here, a float in ChangeAimAction.
struct RecMatch_ChangeCueAimAction final {
#define FIELDS(F)                          \
    SNOOKER_ACTION_COMMON(F)               \
    F(201, aimAngle, Msg<InternalVector4>) \
    F(202, aimPosition, Msg<InternalVector3>)
    PROTO_RECORD(Schema, RecMatch_ChangeCueAimAction, "Snooker::RecMatch::ChangeCueAimAction", FIELDS)
#undef FIELDS
};

// Only a position is stored; the cue's rotation is not part of this action.
struct RecMatch_ChangeCueHitAction final {
#define FIELDS(F) SNOOKER_ACTION_COMMON(F) F(201, position, Msg<InternalVector3>)
    PROTO_RECORD(Schema, RecMatch_ChangeCueHitAction, "Snooker::RecMatch::ChangeCueHitAction", FIELDS)
#undef FIELDS
};

// Carries just the new visibility, so showing and hiding the cue share one record type.
struct RecMatch_ChangeCueShowAction final {
#define FIELDS(F) SNOOKER_ACTION_COMMON(F) F(201, showCue, Bool)
    PROTO_RECORD(Schema, RecMatch_ChangeCueShowAction, "Snooker::RecMatch::ChangeCueShowAction", FIELDS)
#undef FIELDS
};

// Rotation at 201 and position at 202, the reverse of a transform's order.
struct RecMatch_ChangePerspectiveCameraAction final {
// Code that copies these values into a QZPhyTransform has to match them by name: there position is
// 1 and rotation is 2.
#define FIELDS(F)                          \
    SNOOKER_ACTION_COMMON(F)               \
    F(201, rotation, Msg<InternalVector4>) \
    F(202, position, Msg<InternalVector3>) \
    F(203, fov, F32)
    PROTO_RECORD(Schema, RecMatch_ChangePerspectiveCameraAction,
                 "Snooker::RecMatch::ChangePerspectiveCameraAction", FIELDS)
#undef FIELDS
};

// Has the same rotation and position numbers as the perspective camera action but no fov.
struct RecMatch_ChangeCueBallPositionAction final {
#define FIELDS(F)                          \
    SNOOKER_ACTION_COMMON(F)               \
    F(201, rotation, Msg<InternalVector4>) \
    F(202, position, Msg<InternalVector3>)
    PROTO_RECORD(Schema, RecMatch_ChangeCueBallPositionAction,
                 "Snooker::RecMatch::ChangeCueBallPositionAction", FIELDS)
#undef FIELDS
};

// The object rebound, cue rebound and cue direction share their fields but are three records.
#define SNOOKER_ACTION_LINE(F)               \
    SNOOKER_ACTION_COMMON(F)                 \
    F(201, worldStart, Msg<InternalVector3>) \
    F(202, worldEnd, Msg<InternalVector3>)

// SNOOKER_ACTION_LINE itself calls SNOOKER_ACTION_COMMON, so this single entry yields four fields:
// 1, 2, 201 and 202. Both helpers must still be defined at the PROTO_RECORD line, where the
// expansion happens.
struct RecMatch_ChangeObjectReboundAction final {
#define FIELDS(F) SNOOKER_ACTION_LINE(F)
    PROTO_RECORD(Schema, RecMatch_ChangeObjectReboundAction, "Snooker::RecMatch::ChangeObjectReboundAction",
                 FIELDS)
#undef FIELDS
};

// Its fields are the same as those of the object rebound, so the contents alone do not tell the
// two apart; the list number in RecMatch_PlayerActions does, 11 for the object and 12 for the cue.
struct RecMatch_ChangeCueReboundAction final {
#define FIELDS(F) SNOOKER_ACTION_LINE(F)
    PROTO_RECORD(Schema, RecMatch_ChangeCueReboundAction, "Snooker::RecMatch::ChangeCueReboundAction", FIELDS)
#undef FIELDS
};

// Being a distinct C++ type, it cannot be put into either rebound list by mistake, even though the
// fields agree.
struct RecMatch_ChangeCueDirectionAction final {
#define FIELDS(F) SNOOKER_ACTION_LINE(F)
    PROTO_RECORD(Schema, RecMatch_ChangeCueDirectionAction, "Snooker::RecMatch::ChangeCueDirectionAction",
                 FIELDS)
#undef FIELDS
};

// Switches the display of the lines on and off. The end points are recorded by the three line
// actions, so visibility and geometry can change at different times.
struct RecMatch_ChangeReboundShowAction final {
// The cue rebound comes first here, at 201, and the object rebound second, whereas the lists in
// RecMatch_PlayerActions put the object first.
#define FIELDS(F)                        \
    SNOOKER_ACTION_COMMON(F)             \
    F(201, cueReboundShow, Bool)         \
    F(202, objectReboundShow, Bool)      \
    F(203, directionContainerShow, Bool) \
    F(204, directionSpriteShow, Bool)
    PROTO_RECORD(Schema, RecMatch_ChangeReboundShowAction, "Snooker::RecMatch::ChangeReboundShowAction",
                 FIELDS)
#undef FIELDS
};

#undef SNOOKER_ACTION_LINE
#undef SNOOKER_ACTION_COMMON

// Lists 2 and 5 bear singular names.
struct RecMatch_PlayerActions final {
// Each kind has its own number, so a new kind needs a record declared above and the next free
// number, 15. Kinds that did not occur in a turn simply leave their list empty.
#define FIELDS(F)                                                                     \
    F(1, changeAimActions, Vec<RecMatch_ChangeAimAction>)                             \
    F(2, changeSpinAction, Vec<RecMatch_ChangeSpinAction>)                            \
    F(3, changePowerActions, Vec<RecMatch_ChangePowerAction>)                         \
    F(4, manipulateCameraActions, Vec<RecMatch_ManipulateCameraAction>)               \
    F(5, walkAroundTableAction, Vec<RecMatch_WalkAroundTableAction>)                  \
    F(6, changeCueAimActions, Vec<RecMatch_ChangeCueAimAction>)                       \
    F(7, changeCueHitActions, Vec<RecMatch_ChangeCueHitAction>)                       \
    F(8, changeCueShowActions, Vec<RecMatch_ChangeCueShowAction>)                     \
    F(9, changePerspectiveCameraActions, Vec<RecMatch_ChangePerspectiveCameraAction>) \
    F(10, changeCueBallPositionActions, Vec<RecMatch_ChangeCueBallPositionAction>)    \
    F(11, changeObjectReboundActions, Vec<RecMatch_ChangeObjectReboundAction>)        \
    F(12, changeCueReboundActions, Vec<RecMatch_ChangeCueReboundAction>)              \
    F(13, changeCueDirectionActions, Vec<RecMatch_ChangeCueDirectionAction>)          \
    F(14, changeReboundShowActions, Vec<RecMatch_ChangeReboundShowAction>)
    // The element types are complete by this line because every action is declared earlier in the
    // header. The helper macros are already gone, which does no harm as their expansion took place
    // in each action's own PROTO_RECORD line.
    PROTO_RECORD(Schema, RecMatch_PlayerActions, "Snooker::RecMatch::PlayerActions", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
