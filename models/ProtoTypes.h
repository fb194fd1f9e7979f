#pragma once
// Records and enumerations of the sibling titles, registered with the record serializer. Each family keeps
// its own list; add a family by adding its list to the Concat below.
#include "models/CardRecords.h"
#include "models/CityRecords.h"
#include "models/CollectableItemsModel.h"
#include "models/LootCratesModel.h"
#include "models/MultiplayerStats.h"
#include "models/TrainingRecords.h"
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

}  // namespace models_types

template <>
struct proto::FolderTypes<proto::Folder::models> {
    using type =
        proto::Concat<models_types::CardCrateAndCityRecords, models_types::MultiplayerStatsRecords,
                      models_types::TrainingAndExperimentRecords, models_types::CollectableItemRecords>;
};
