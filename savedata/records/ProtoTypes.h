#pragma once
// Records and enumerations of the save data, registered with the record serializer. Each family keeps its
// own list; add a family by adding its list to the Concat below.
#include "savedata/records/AchivementsDAO.h"
#include "savedata/records/CareerDAO.h"
#include "savedata/records/CareerProgressDAO.h"
#include "savedata/records/CareerScoreDAO.h"
#include "savedata/records/CareerStageRecords.h"
#include "savedata/records/CarrerDAO.h"
#include "savedata/records/CloudSyncData.h"
#include "savedata/records/CloudSyncInfo.h"
#include "savedata/records/InAppPurchaseDAO.h"
#include "savedata/records/LeagueDAO.h"
#include "savedata/records/LeagueMemberDAO.h"
#include "savedata/records/MultiplayerRoomsData.h"
#include "savedata/records/OwnedItemsDAO.h"
#include "savedata/records/PlayedGamesTracker.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoRecord.h"
#include "savedata/records/SnapshotSyncInfo.h"
#include "savedata/records/TournamentDAO.h"
#include "savedata/records/TournamentScoreDAO.h"

namespace savedata_types {

using PlayerRecords = proto::TypeList<PlayerModel, SkillLevel, ActiveTraining, CharacterLookProperty,
                                      UsedItemProperty, PlayerModel_PlayerProfileData, PlayerModel_UsageData,
                                      PlayerModel_GivenGiftsData, HandednessSettings, SkillType>;

using RoomAndPurchaseRecords =
    proto::TypeList<MultiplayerRoomsData, MultiplayerRoomsData_MultiplayerRoomData,
                    MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship,
                    MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship,
                    MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward,
                    MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task,
                    MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Reward_Type,
                    MultiplayerRoomsData_MultiplayerRoomData_RoomSponsorship_Sponsorship_Task_Type,
                    InAppPurchaseDAO>;

using LeagueAndTournamentRecords =
    proto::TypeList<LeagueMemberDAO, LeagueDAO, TournamentDAO, ScoreDAO, TournamentScoreDAO>;

using InventoryAndMissionRecords =
    proto::TypeList<OwnedItemsDAO, OwnedItemDAO, UsedItemDAO, PlayedGamesTracker,
                    PlayedGamesTracker_PlayedGame, AchivementsDAO, AchivementDAO>;

// The older career forms, kept for the record set and the merge rules.
using OlderCareerRecords =
    proto::TypeList<CarrerDAO, CarrerStageDAO, CareerDAO, CareerGroupDAO, CareerGroupStageDAO, GameScoreDAO>;

// The career record's leaf records that sibling-title records nest.
using CareerLeafRecords = proto::TypeList<CareerScoreDAO_StageChallenge, CareerScoreDAO_StageStats>;

// The career's two save files.
using CareerRecords =
    proto::TypeList<CareerScoreDAO, CareerScoreDAO_StageScore, CareerScoreDAO_SectionData,
                    CareerScoreDAO_SectionRoomData, CareerScoreDAO_StageData, CareerScoreDAO_ProgressForName,
                    CareerScoreDAO_VariantStages, CareerScoreDAO_VariantStages_Stage,
                    CareerScoreDAO_VariantStages_StageOption, CareerProgressDAO, CareerProgressDAO_Stage,
                    CareerProgressDAO_SubStage, PlayerProgressScoreDAO, CareerProgressDAO_SubStage_Score>;

// The cloud-save payload, whose file record the backend's friend profiles nest too, and the two syncs'
// bookkeeping.
using CloudSyncRecords = proto::TypeList<CloudSyncData, CloudSyncData_CloudSyncFile, CloudSyncInfo,
                                         CloudSyncInfo_CloudSyncFileInfo, SnapshotSyncInfo>;

}  // namespace savedata_types

template <>
struct proto::FolderTypes<proto::Folder::savedata> {
    using type =
        proto::Concat<savedata_types::PlayerRecords, savedata_types::RoomAndPurchaseRecords,
                      savedata_types::LeagueAndTournamentRecords, savedata_types::InventoryAndMissionRecords,
                      savedata_types::OlderCareerRecords, savedata_types::CareerLeafRecords,
                      savedata_types::CareerRecords, savedata_types::CloudSyncRecords>;
};
