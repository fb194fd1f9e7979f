#pragma once
// Records and enumerations of the sibling titles, registered with the record serializer. Each family keeps
// its own list; add a family by adding its list to one of the Concats below.
#include "models/ANNComitee.h"
#include "models/CardRecords.h"
#include "models/CityRecords.h"
#include "models/CollectableItemsModel.h"
#include "models/EventProgressRecords.h"
#include "models/LootCratesModel.h"
#include "models/MultiplayerStats.h"
#include "models/OnlineEventRecords.h"
#include "models/SmallSaveRecords.h"
#include "models/TrainingRecords.h"
#include "models/UserChallengeRecords.h"
#include "savedata/ProtoRecord.h"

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

}  // namespace models_types

// The list is spread over parts, each built in a compile of its own.
template <>
struct proto::FolderTypes<proto::Folder::models> {
    using type =
        proto::Concat<models_types::CardCrateAndCityRecords, models_types::MultiplayerStatsRecords,
                      models_types::TrainingAndExperimentRecords, models_types::CollectableItemRecords>;
};

template <>
struct proto::FolderTypes<proto::Folder::models, 1> {
    using type = proto::Concat<models_types::EventProgressRecords, models_types::SmallSaveRecords,
                               models_types::NeuralNetworkRecords, models_types::OnlineEventRecords,
                               models_types::UserChallengeRecords>;
};
