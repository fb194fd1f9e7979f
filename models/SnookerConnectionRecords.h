#pragma once
#include "models/SnookerStageSetup.h"
#include "savedata/records/ProtoRecord.h"

// Connection plans, room unlock rules, weighted task types and colours of the cue-sports online rooms.
// Every record keeps the fields it does not declare; nothing here runs a plan, evaluates a lock or
// draws a task.
namespace Snooker {

struct ConnectionDescription_ConnectionTry final {
#define FIELDS(F)                                      \
    F(1, numConnectionTries, I32)                      \
    F(2, timeBetweenConnectTries, F32)                 \
    F(3, connectionCriteria, I32)                      \
    F(4, maxSkillLevelDifference, F32)                 \
    F(5, waitInRoom, Msg<SpreadDefinition_FloatRange>) \
    F(6, repeatTimes, I32)
    PROTO_RECORD(Schema, ConnectionDescription_ConnectionTry, "Snooker::ConnectionDescription::ConnectionTry",
                 FIELDS)
#undef FIELDS
};

struct ConnectionDescription final {
    using ConnectionTry = ConnectionDescription_ConnectionTry;
#define FIELDS(F)   \
    F(1, name, Str) \
    F(2, connectionTry, Vec<ConnectionTry>)
    PROTO_RECORD(Schema, ConnectionDescription, "Snooker::ConnectionDescription", FIELDS)
#undef FIELDS
};

// achievementsToUnlock sits between fields 6 and 8 and is written there; "" elements are written too.
struct LockCondition final {
#define FIELDS(F)                                \
    F(1, lockType, I32)                          \
    F(2, numStarsToUnlock, I32)                  \
    F(3, stageIndex, I32)                        \
    F(4, cueManufacturerName, Str)               \
    F(5, cueSectionName, Str)                    \
    F(6, levelToUnlock, I32)                     \
    F(7, achievementsToUnlock, Vec<std::string>) \
    F(8, roomType, I32)                          \
    F(9, playsInRoomType, I32)                   \
    F(10, cuesToUnlock, I32)
    PROTO_RECORD(Schema, LockCondition, "Snooker::LockCondition", FIELDS)
#undef FIELDS
};

struct TaskProbability final {
#define FIELDS(F)          \
    F(1, probability, F32) \
    F(2, typeInt, I32)
    PROTO_RECORD(Schema, TaskProbability, "Snooker::TaskProbability", FIELDS)
#undef FIELDS
};

// The channels are numbered blue, alpha, red, green.
struct InternalColor final {
#define FIELDS(F) \
    F(1, b, F32)  \
    F(2, a, F32)  \
    F(3, r, F32)  \
    F(4, g, F32)
    PROTO_RECORD(Schema, InternalColor, "Snooker::InternalColor", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
