/*
 * Sorts the record and enumeration types into one compile-time list per family, then hands those
 * lists to the serializer as six parts of a single folder. Nothing runs here: the lists are types,
 * and a build picks a part by asking FolderTypes for its number. Each family list goes into
 * exactly one part; one that is declared but named in no part still compiles and leaves its types
 * out. The parts stand after models_types is closed because a specialization must be declared in a
 * scope that encloses proto, as the global namespace does.
 */
#pragma once
// Records and enumerations of the sibling titles, registered with the record serializer. Each family keeps
// its own list; add a family by adding its list to one of the Concats below.
#include "models/ANNComitee.h"
#include "models/CardRecords.h"
#include "models/CareerSideProgressRecords.h"
#include "models/CityRecords.h"
#include "models/CollectableItemsModel.h"
#include "models/EventProgressRecords.h"
#include "models/LootCratesModel.h"
#include "models/MultiplayerStats.h"
#include "models/OnlineEventRecords.h"
#include "models/PoolGameState.h"
#include "models/SmallSaveRecords.h"
#include "models/SnookerChallenge.h"
#include "models/SnookerConnectionRecords.h"
#include "models/SnookerGameState.h"
#include "models/SnookerLocalStages.h"
#include "models/SnookerMatchSettings.h"
#include "models/SnookerMultiplayerRooms.h"
#include "models/SnookerPromotionState.h"
#include "models/SnookerPromotions.h"
#include "models/SnookerRecMatch.h"
#include "models/SnookerRecordedActions.h"
#include "models/SnookerRoomIntro.h"
#include "models/SnookerStageSetup.h"
#include "models/SnookerVectors.h"
#include "models/TrainingRecords.h"
#include "models/UserChallengeRecords.h"
#include "savedata/records/ProtoRecord.h"

namespace models_types {

using CardCrateAndCityRecords =
    proto::TypeList<PlayerCards, PlayerCards_PlayerCard, PlayerCards_PlayerCardAttribute, CardData,
                    CardData_Card, CardsProtfolio, CardsProtfolio_Card, LootCratesModel,
                    LootCratesModel_LootSpace, LootCratesModel_LootBoxProgress,
                    LootCratesModel_LootboxSpeedType, CityBossesData, CityBossesData_CityBossData,
                    CityBossesData_CityBossPlayerData, CitiesData, CitiesData_CityData,
                    CitiesData_CityPlayerData>;

using MultiplayerStatsRecords =
    proto::TypeList<MultiplayerStats, MultiplayerStats_GameStats, MultiplayerStats_RoomStats,
                    MultiplayerStats_RoomStats_Trophies, MultiplayerStats_Break>;

using TrainingAndExperimentRecords =
    proto::TypeList<Training, TrainingType, PlayerTrainingStats, PlayerTrainingStats_TrainingStage,
                    PlayerTrainingStats_TrainingStage_TrainingStatBonus,
                    PlayerTrainingStats_TrainingStage_TrainingTask, ExperimentsData,
                    ExperimentsData_ExperimentData, LocalPlayerModel, AnalyticsDAO>;

using CollectableItemRecords =
    proto::TypeList<CollectableItemsModel, CollectableItemsModel_Item, CollectableItemsModel_TimeLimitedCards,
                    CollectableItemsModel_TimeLimitedCard, CollectableItemsModel_ConsumableChalks,
                    CollectableItemsModel_ConsumableChalk, CollectableItemsModel_Deck,
                    CollectableItemsModel_VarietyItems, CollectableItemsModel_VarietyItem, DecoratingRooms,
                    DecoratingRoom>;

using EventProgressRecords =
    proto::TypeList<OnlineEventsData, OnlineEventsData_OnlineEventData, OnlineEventsData_OnlineEventScore,
                    OnlineEventsData_LikesData, OnlineEventsData_StageStats, PlayerInfoStats, AppRateDAO>;

using SmallSaveRecords =
    proto::TypeList<MailMessages, MailMessages_Message, ABTestData, ABTestData_TestData, EventLog,
                    EventLog_Event, Match3Stages, Match3Stages_Stage, BoosterType, RoomDecoration,
                    RoomDecoration_Room, RoomDecoration_VisualObject, RoomDecoration_VariantGroup,
                    PlayerSkillDataDB, PlayerSkillDataDB_Shot, PlayerSkillDataDB_Vector3, UserShotReviews,
                    UserShotReviews_UserShotReview>;

using NeuralNetworkRecords = proto::TypeList<ANNComitee, ANNComitee_ANNData, ANNComitee_ANNData_ANNLayerData,
                                             ANNComitee_ANNData_ANNLayerData_ANNNodeData,
                                             ANNComitee_ANNData_ANNLayerData_ANNNodeData_ANNNodeType,
                                             ANNComitee_ANNData_ANNTrainingParameters>;

using OnlineEventRecords =
    proto::TypeList<OnlineEvent, OnlineEvent_DataPoint, OnlineEvent_InfoPanel, OnlineEvent_ButtonList,
                    OnlineEvent_EventMessage, OnlineEventsList, OnlineEventMessageList, EventLeads,
                    Promotions, Promotions_Promotion, FBModels::Response>;

using UserChallengeRecords =
    proto::TypeList<UserChallengeDetails, UserChallengeDetails_UserChallengeBody,
                    UserChallengeDetails_userchallengeleaderboard, UserChallengeDetails_PlayerInfo,
                    UserChallengeList, userchallengeleaderboard, UserChallengeLeaderboardResponse,
                    LeaderboardUpdateResponse, UpdateLeadResponse, UpdateLeadResponse_LeaderboardUpdate,
                    UpdateLeadResponse_LeaderboardUpdate_Ranking, UpdateLeadResponse_LeaderboardUpdate_Prize>;

using CareerSideProgressRecords =
    proto::TypeList<SideQuestsDAO, SideQuestsDAO_SideQuestData, SideQuestsDAO_StageData, OnlineChallengesDAO,
                    OnlineChallengesDAO_StageData, TournamentCareerDAO, TournamentCareerDAO_GenericEventStats,
                    TournamentCareerDAO_NamedEventPerformance, TournamentCareerDAO_ActiveSeasonInterval,
                    TournamentCareerDAO_ActiveSeasonInterval_ActiveEvent, GameplayAchievementsDAO,
                    GameplayAchievementDAO>;

namespace pool = PoolGameTypeOnlineSerialization;
using PoolGameRecords =
    proto::TypeList<pool::PoolGameState, pool::TurnGameState, pool::StartTurnParams, pool::HitBallParams,
                    pool::Command, pool::GameScore, pool::GameScore_PlayerShot,
                    pool::GameScore_PottedBallDescriptor, pool::GameScore_PlayerScore, pool::BoardState,
                    pool::BoardState_BallState, pool::Vector3, pool::Quaternion>;

using SnookerRecordingRecords = proto::TypeList<
    Snooker::InternalVector2, Snooker::InternalVector3, Snooker::InternalVector4, Snooker::RecMatch,
    Snooker::RecMatch_TableConfig, Snooker::RecMatch_RecBall, Snooker::RecMatch_RecPlayerConfig,
    Snooker::RecMatch_RecPlayerBreak, Snooker::RecMatch_RecPlayerTurn, Snooker::RecMatch_TableState,
    Snooker::RecMatch_BallState, Snooker::RecMatch_HitBallParams, Snooker::QZPhyTransform,
    Snooker::QZPhyMotionParams, Snooker::RecMatch_ChangeAimAction, Snooker::RecMatch_ChangeSpinAction,
    Snooker::RecMatch_ChangePowerAction, Snooker::RecMatch_ManipulateCameraAction,
    Snooker::RecMatch_WalkAroundTableAction, Snooker::RecMatch_ChangeCueAimAction,
    Snooker::RecMatch_ChangeCueHitAction, Snooker::RecMatch_ChangeCueShowAction,
    Snooker::RecMatch_ChangePerspectiveCameraAction, Snooker::RecMatch_ChangeCueBallPositionAction,
    Snooker::RecMatch_ChangeObjectReboundAction, Snooker::RecMatch_ChangeCueReboundAction,
    Snooker::RecMatch_ChangeCueDirectionAction, Snooker::RecMatch_ChangeReboundShowAction,
    Snooker::RecMatch_PlayerActions, Snooker::RecMatch_MatchConfig, Snooker::RecMatch_PoolGameParams>;

using SnookerStageRecords =
    proto::TypeList<Snooker::Challenge, Snooker::Challenge_BallSetting, Snooker::Challenge_TableState,
                    Snooker::Challenge_LevelItemDescription, Snooker::StageChallengeSetup,
                    Snooker::StageChallengeSetup_PlayerSkillBonus, Snooker::StageOpponent,
                    Snooker::SpreadDefinition, Snooker::SpreadDefinition_LengthSpreadRange,
                    Snooker::SpreadDefinition_SpreadRangePoint, Snooker::SpreadDefinition_RangedPoint,
                    Snooker::SpreadDefinition_FloatRange, Snooker::StageDefinition,
                    Snooker::StageDefinition_GameParameters, Snooker::StageDefinition_AIPlayerRef,
                    Snooker::LocalStages, Snooker::LocalStages_LocalStage, Snooker::LocalStages_LocalScore>;

using SnookerRoomRecords = proto::TypeList<
    Snooker::MultiplayerRooms, Snooker::MultiplayerRooms_RoomInfo, Snooker::MultiplayerRooms_RoomFormats,
    Snooker::MultiplayerRooms_RoomFormats_RoomFormatRange, Snooker::MultiplayerRooms_UsernameRule,
    Snooker::ConnectionDescription, Snooker::ConnectionDescription_ConnectionTry, Snooker::LockCondition,
    Snooker::TaskProbability, Snooker::InternalColor, Snooker::RoomIntroMessage, Snooker::RoomFormats,
    Snooker::RoomFormats_RoomFormatRange>;

using SnookerGameStateAndPromotionRecords =
    proto::TypeList<Snooker::InAppPromotionDB, Snooker::InAppPromotionDB_InAppPromotion,
                    Snooker::InAppPromotionDB_InAppObject, Snooker::InAppPromotionDB_UIWidgetSetting,
                    Snooker::InAppPromotionDB_PromotionUISetting, Snooker::InAppPromotionDB_FilterInfo,
                    Snooker::InAppPromotionDB_FilterLists, Snooker::AccessFilter, Snooker::TimerInfo,
                    Snooker::InAppPromotionDAO, Snooker::InAppPromotionDAO_PromotionPersistentObject,
                    Snooker::InAppPromotionDAO_ABBucket, Snooker::State, Snooker::Score, Snooker::PlayerBreak,
                    Snooker::PlayerBreak_PlayerTurn, Snooker::PlayerBreak_PlayerTurn_PottedBall,
                    Snooker::HitInfo, Snooker::BoardState, Snooker::BoardState_BallState,
                    Snooker::StartTurnParams, Snooker::HitBallParams, Snooker::GameStateCommands,
                    Snooker::GameStateCommand, Snooker::Vector2, Snooker::Vector3, Snooker::Vector4>;

}  // namespace models_types

// The list is spread over parts, each built in a compile of its own.
template <>
struct proto::FolderTypes<proto::Folder::models> {
    using type =
        proto::Concat<models_types::CardCrateAndCityRecords, models_types::MultiplayerStatsRecords,
                      models_types::TrainingAndExperimentRecords, models_types::CollectableItemRecords>;
};

// Part 1; the part above is the one written without a number. Its five families bring 7, 18, 6, 11
// and 12 types, 54 in total, which makes it the longest part, so a new family is better placed in
// a shorter one. Enumerations share the lists with records: BoosterType in SmallSaveRecords is
// one. Names that look like repeats are separate types, such as userchallengeleaderboard and
// UserChallengeDetails_userchallengeleaderboard, and each needs its own entry.
template <>
struct proto::FolderTypes<proto::Folder::models, 1> {
    using type = proto::Concat<models_types::EventProgressRecords, models_types::SmallSaveRecords,
                               models_types::NeuralNetworkRecords, models_types::OnlineEventRecords,
                               models_types::UserChallengeRecords>;
};

// Concat receives 13 pool types and 31 recording types, 44 together. The short name pool is a
// namespace alias declared inside models_types, so the pool types are spelled out there and reach
// this part through PoolGameRecords. The InternalVector types are listed here with the recordings,
// although Challenge in part 3 has fields of them: a type is listed once, with its own family, and
// not again wherever a field uses it.
template <>
struct proto::FolderTypes<proto::Folder::models, 2> {
    using type = proto::Concat<models_types::PoolGameRecords, models_types::SnookerRecordingRecords>;
};

// A single family needs no Concat, so type names its 18-entry TypeList directly. To add a second
// family, wrap both in Concat, because type can name just one list. LocalStages_LocalStage holds a
// RecMatch, which is listed in part 2; the included headers supply that definition, so the
// numbering of the parts puts no order on which record may hold which.
template <>
struct proto::FolderTypes<proto::Folder::models, 3> {
    using type = models_types::SnookerStageRecords;
};

// The career list is declared ahead of the pool and snooker lists yet belongs to this part: the
// Concat that names a family decides its part, not its position above. When moving a family, take
// it out of the old Concat as well, or its types end up listed in two parts. RoomFormats and
// MultiplayerRooms_RoomFormats are different types, each with its own RoomFormatRange, so neither
// entry replaces the other.
template <>
struct proto::FolderTypes<proto::Folder::models, 4> {
    using type = proto::Concat<models_types::SnookerRoomRecords, models_types::CareerSideProgressRecords>;
};

// The highest number in use. Another part would take 6 and also needs code that asks for
// FolderTypes with that number, because a specialization merely defines an alias and has no effect
// until something reads it. Repeating a number is a redefinition error. A specialization must also
// be declared before the first use that would instantiate it, so code that reads a part has to
// include this header first. Snooker::Vector3 here is the game state's vector, distinct from
// InternalVector3 in part 2.
template <>
struct proto::FolderTypes<proto::Folder::models, 5> {
    using type = models_types::SnookerGameStateAndPromotionRecords;
};
