/*
 * Describes a stored tree of records, from the root's list of rooms down through a room's
 * sponsorship to its tasks and rewards. The types are declared innermost first, since each FIELDS
 * list names the record types it nests. The aliases inside each struct give the long flat names
 * short forms, and the lists use those. Counters appear both per room and on the root, as separate
 * fields.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// Online room statistics held in the player record (field 111). The game only creates room entries and
// counts link openings; the sponsorship records belong to sibling titles and are carried as read.

PROTO_ENUM(MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward_Type,
           "MultiplayerRoomsData::MultiplayerRoomData::RoomSponsorship::Sponsorship::Reward::Type", coins,
           qzdollars)

PROTO_ENUM(MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task_Type,
           "MultiplayerRoomsData::MultiplayerRoomData::RoomSponsorship::Sponsorship::Task::Type", Win, Finish,
           Trickshot, Base)

struct MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward final {
    using Type = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward_Type;
// Type here means the reward's own enum. Task has an alias of the same name for a different enum,
// so the short name depends on the struct it is used in.
#define FIELDS(F)            \
    F(1, type, Enum<Type>)   \
    F(2, cost, I32)
    PROTO_RECORD(Annotated, MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward,
                 "MultiplayerRoomsData::MultiplayerRoomData::RoomSponsorship::Sponsorship::Reward", FIELDS)
#undef FIELDS
};

// One task with its target count, the count achieved and a reward of its own. Completion and the
// claiming of the reward are stored as two separate flags, so one can be set without the other.
struct MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task final {
    using Type = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task_Type;
    using Reward = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward;
#define FIELDS(F)                 \
    F(1, type, Enum<Type>)        \
    F(2, count, I32)              \
    F(3, countAchieved, I32)      \
    F(4, reward, Msg<Reward>)     \
    F(5, isRewardClaimed, Bool)   \
    F(6, taskId, NStr)            \
    F(7, isTaskCompleted, Bool)
    PROTO_RECORD(Annotated, MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task,
                 "MultiplayerRoomsData::MultiplayerRoomData::RoomSponsorship::Sponsorship::Task", FIELDS)
#undef FIELDS
};

struct MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship final {
    using Reward = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward;
    using Task = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task;
// The reward here is separate from those inside the tasks, though both use the same record type.
// It has its own flag, isClaimed, next to each task's isRewardClaimed.
#define FIELDS(F)                        \
    F(1, reward, Msg<Reward>)            \
    F(2, tasks, NVec<Task>)              \
    F(3, cueName, NStr)                  \
    F(4, isClaimed, Bool)                \
    F(5, currentUpdateIteration, I64)
    PROTO_RECORD(Annotated, MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship,
                 "MultiplayerRoomsData::MultiplayerRoomData::RoomSponsorship::Sponsorship", FIELDS)
#undef FIELDS
};

struct MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship final {
    using Sponsorship = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship;
// currentUpdateIteration exists here and in each Sponsorship as well. They are independent 64-bit
// values, and nothing in these records keeps them equal.
#define FIELDS(F)                          \
    F(1, sponsorships, NVec<Sponsorship>)  \
    F(2, timeOfLastUpdate, I64)            \
    F(3, currentUpdateIteration, I64)
    PROTO_RECORD(Annotated, MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship,
                 "MultiplayerRoomsData::MultiplayerRoomData::RoomSponsorship", FIELDS)
#undef FIELDS
};

struct MultiplayerRoomsData_MultiplayerRoomData final {
    using RoomSponsorship = MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship;
// The cash total is 64-bit while the game and trophy counts are 32-bit, so the total can pass
// 2147483647 but the counts cannot. Field numbers follow no grouping: maxWonGameInRow is 11, far
// from wonGamesInRow at 7, and stored numbers must stay as they are.
#define FIELDS(F)                               \
    F(1, roomType, I32)                         \
    F(2, roomName, NStr)                        \
    F(3, timesPlayed, I32)                      \
    F(4, seenUnlocked, Bool)                    \
    F(5, totalCashWon, I64)                     \
    F(6, wonGames, I32)                         \
    F(7, wonGamesInRow, I32)                    \
    F(8, roomSponsorship, Msg<RoomSponsorship>) \
    F(9, trophiesWon, I32)                      \
    F(10, maxTrophiesWon, I32)                  \
    F(11, maxWonGameInRow, I32)
    // The full nested name is passed as text because the C++ type is flat. A renamed struct needs
    // its type argument changed here too.
    PROTO_RECORD(Annotated, MultiplayerRoomsData_MultiplayerRoomData,
                 "MultiplayerRoomsData::MultiplayerRoomData", FIELDS)
#undef FIELDS
};

struct MultiplayerRoomsData final {
    using MultiplayerRoomData = MultiplayerRoomsData_MultiplayerRoomData;
// wonGamesInRow and maxWonGameInRow repeat names from the room record but under other numbers, 3
// and 4 here against 7 and 11 there. Code that updates a room's values does not touch these.
#define FIELDS(F)                          \
    F(1, rooms, NVec<MultiplayerRoomData>) \
    F(2, lastRoomPlayedName, NStr)         \
    F(3, wonGamesInRow, I32)               \
    F(4, maxWonGameInRow, I32)             \
    F(5, totalCoinsWon, I64)
    PROTO_RECORD(Annotated, MultiplayerRoomsData, "MultiplayerRoomsData", FIELDS)
#undef FIELDS
};
