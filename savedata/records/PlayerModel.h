/*
 * Declares the root save record and the smaller records nested in it, each as a numbered field
 * list that the codec folds into a reader and a writer. A save walks the root's list and descends
 * into nested messages and list elements; a load looks up the field for each number in the input
 * and fills the same tree. These records are Annotated, so an undeclared field is stepped over on
 * load and gone after the next save: a field has to stay listed to survive. One invalid value
 * anywhere in the tree fails the load of the whole record.
 */
#pragma once
#include <string>
#include <string_view>

#include "models/CardRecords.h"
#include "models/CityRecords.h"
#include "models/CollectableItemsModel.h"
#include "models/LootCratesModel.h"
#include "models/MultiplayerStats.h"
#include "models/TrainingRecords.h"
#include "savedata/records/AchivementsDAO.h"
#include "savedata/records/InAppPurchaseDAO.h"
#include "savedata/records/MultiplayerRoomsData.h"
#include "savedata/records/ProtoRecord.h"

// The player's save record ("player.bytes"). It is shared with the maker's other ball games: most of
// its fields and nested records belong to them and are carried unchanged through every load and save.
// Field 1000 is this game's own (the store purchases already credited, kept beside the coins they paid so
// that both are saved in one write); its number lies far above the shared ones, and older saves simply
// lack it.

PROTO_ENUM(HandednessSettings, "HandednessSettings", RightHand, LeftHand)
PROTO_ENUM(SkillType, "SkillType", Serve, Defence, Setup, Attack)

struct SkillLevel final {
// SkillType has four members, so type may be 0 to 3. Any other value, say 4, fails the load or
// save of the whole player record, not just of this entry. skillTypeInt is a plain I32 without
// that check, and nothing in this record keeps the two in step.
#define FIELDS(F)                 \
    F(1, type, Enum<SkillType>)   \
    F(2, level, F32)              \
    F(3, skillTypeInt, I32)
    PROTO_RECORD(Annotated, SkillLevel, "SkillLevel", FIELDS)
#undef FIELDS
};

struct ActiveTraining final {
// Used by trainings, trainingsCooldown and trainingsToDisplay; the field activeTraining holds
// Training instead. A list element is written even when both its fields are zero: in field 31 it
// takes three bytes, a two-byte header for 31 * 8 + 2 = 250 and a length of 0, so its place in the
// list survives.
#define FIELDS(F)        \
    F(1, id, I32)        \
    F(2, startTime, I64)
    PROTO_RECORD(Annotated, ActiveTraining, "ActiveTraining", FIELDS)
#undef FIELDS
};

// The chosen look of one ball part; type is a ball-part type number, kept without a range check.
struct CharacterLookProperty final {
// An Enum for type would let one unknown part number fail the whole load; as I32 the number passes
// through. Entries keep their order, and two with the same type both stay.
#define FIELDS(F)          \
    F(1, type, I32)        \
    F(2, activeIndex, I32)
    PROTO_RECORD(Annotated, CharacterLookProperty, "CharacterLookProperty", FIELDS)
#undef FIELDS
};

// The item in use in one item slot; type is a slot number, kept without a range check.
struct UsedItemProperty final {
// An absent activeId and an empty one stay distinct in the save: absent writes nothing, while an
// empty text writes two bytes, the header 2 * 8 + 2 = 18 and the length 0.
#define FIELDS(F)         \
    F(1, type, I32)       \
    F(2, activeId, NStr)
    PROTO_RECORD(Annotated, UsedItemProperty, "UsedItemProperty", FIELDS)
#undef FIELDS
};

struct PlayerModel_PlayerProfileData final {
// If the input holds profileData twice, the copies merge: a later text replaces the earlier one,
// and a field that the later copy lacks keeps its value. The Bool fields accept only 0 and 1; a 2
// fails the load.
#define FIELDS(F)                \
    F(1, timeLastSet, I64)       \
    F(2, fbPlayerId, NStr)       \
    F(3, avatarImageUrl, NStr)   \
    F(4, playerName, NStr)       \
    F(5, playerFlag, NStr)       \
    F(6, lastKnowPid, NStr)      \
    F(7, isPidKnown, Bool)       \
    F(8, isFbDataKnown, Bool)
    PROTO_RECORD(Annotated, PlayerModel_PlayerProfileData, "PlayerModel::PlayerProfileData", FIELDS)
#undef FIELDS
};

struct PlayerModel_UsageData final {
// The last two fields are 32 bits wide and the others 64, which matters on load. A varint of
// 3000000000 read as I32 wraps to 3000000000 - 4294967296 = -1294967296, while 5000000000 is
// refused and fails the load. An I64 takes both unchanged.
#define FIELDS(F)                    \
    F(1, timeSessionStart, I64)      \
    F(2, lastTimeSessionExit, I64)   \
    F(3, timeCameBack, I64)          \
    F(4, countTimesCameBack, I64)    \
    F(5, coinsUsed, I32)             \
    F(6, levelsPassed, I32)
    PROTO_RECORD(Annotated, PlayerModel_UsageData, "PlayerModel::UsageData", FIELDS)
#undef FIELDS
};

struct PlayerModel_GivenGiftsData final {
// With its number at zero this record has an empty body, yet givenGiftsData is still written while
// present: the header 129 * 8 + 2 = 1034 in two bytes, then the length 0. Absent and all-default
// therefore load back as different states.
#define FIELDS(F) F(1, lastStageWhenGivenGift, I32)
    PROTO_RECORD(Annotated, PlayerModel_GivenGiftsData, "PlayerModel::GivenGiftsData", FIELDS)
#undef FIELDS
};

// Scalars at their initial value are not written, so the save cannot tell such a value from a
// missing one. A list that is present but empty is not written either and loads back as absent;
// nullable texts and messages do keep that difference.
struct PlayerModel final {
    static constexpr std::string_view FileName = "player.bytes";
    using PlayerProfileData = PlayerModel_PlayerProfileData;
    using UsageData = PlayerModel_UsageData;
    using GivenGiftsData = PlayerModel_GivenGiftsData;
// Numbers, not names, identify fields in the save, and they have to rise strictly or CheckRecord
// stops the build. Numbers in the gaps, such as 97 and 105 to 110, are undeclared. Changing a kind
// can corrupt values without an error: an energy of 1.0 stored as F32 and read as I32 gives its
// raw bits, 1065353216. handedness may only be 0 or 1.
#define FIELDS(F) \
    F(1, shownTutorial, Bool)                               \
    F(2, playerRatedApp, Bool)                              \
    F(3, coinCount, I32)                                    \
    F(4, shownMainMenuTutorial, Bool)                       \
    F(5, score, I32)                                        \
    F(6, leagueGamesPlayed, I32)                            \
    F(7, arcadeGamesPlayed, I32)                            \
    F(8, playerLikedFacebookPage, Bool)                     \
    F(9, coins, I32)                                        \
    F(10, starsForCoinsTipShown, Bool)                      \
    F(11, creationTime, I64)                                \
    F(12, usedShoe, I32)                                    \
    F(13, usedRacket, I32)                                  \
    F(14, numBalls, I32)                                    \
    F(15, lastBallsDelivery, I64)                           \
    F(16, leagueTutorialShown, Bool)                        \
    F(17, spinTutorialShown, Bool)                          \
    F(18, multiplayerMatchPlayed, Bool)                     \
    F(19, multiplayerWins, I32)                             \
    F(20, multiplayerLoses, I32)                            \
    F(21, timeStartedCollectingPoints, I64)                 \
    F(22, countryPoints, I64)                               \
    F(23, rankingsScore, I64)                               \
    F(24, competitionStart, I64)                            \
    F(25, competitionEnd, I64)                              \
    F(26, usedCourt, I32)                                   \
    F(27, usedLook, I32)                                    \
    F(28, usedCameraView, I32)                              \
    F(29, skills, NVec<SkillLevel>)                         \
    F(30, skillPoints, I32)                                 \
    F(31, trainings, NVec<ActiveTraining>)                  \
    F(32, name, NStr)                                       \
    F(33, flag, I32)                                        \
    F(34, trainingsCooldown, NVec<ActiveTraining>)          \
    F(35, trainingsToDisplay, NVec<ActiveTraining>)         \
    F(36, look, NVec<CharacterLookProperty>)                \
    F(37, lookChosen, Bool)                                 \
    F(38, lastTimeTookEnergy, I64)                          \
    F(39, energy, F32)                                      \
    F(40, energyDrinkCount, F32)                            \
    F(41, energyDrinkGiven, Bool)                           \
    F(42, version, I32)                                     \
    F(43, purchases, NVec<InAppPurchaseDAO>)                \
    F(44, notificationsOff, Bool)                           \
    F(45, eloRating, F32)                                   \
    F(46, idNum, I64)                                       \
    F(47, timeToNextFreeCoins, I64)                         \
    F(48, gamesWon, F32)                                    \
    F(49, timeToNextDailyCoins, I64)                        \
    F(50, DailyCoinsCount, I32)                             \
    F(51, multiplayerMessages, NVec<std::string>)           \
    F(52, orvaneDollars, I32)                               \
    F(53, practiceModeGamesPlayed, I32)                     \
    F(54, x01ModeGamesPlayed, I32)                          \
    F(55, aroundTheClockGamesPlayed, I32)                   \
    F(56, aiGamesPlayed, I32)                               \
    F(57, passAndPlayGamesPlayed, I32)                      \
    F(58, pid, NStr)                                        \
    F(59, coinsSinceLastSync, I32)                          \
    F(60, dollarsSinceLastSync, I32)                        \
    F(61, gamesWonSinceLastSync, F32)                       \
    F(62, aimTutorialShownTimes, I32)                       \
    F(63, markTutorialShownTimes, I32)                      \
    F(64, coinsSinceLastSyncAtSync, I32)                    \
    F(65, dollarsSinceLastSyncAtSync, I32)                  \
    F(66, gamesWonSinceLastSyncAtSync, F32)                 \
    F(67, shownCloudSyncLogin, Bool)                        \
    F(68, attributes, NVec<SkillLevel>)                     \
    F(69, timeToTrainingFinished, I64)                      \
    F(70, activeTraining, NVec<Training>)                   \
    F(71, genderSelect, I32)                                \
    F(72, sfxOff, Bool)                                     \
    F(73, musicOff, Bool)                                   \
    F(74, lastTimeMoodBoost, I64)                           \
    F(75, mood, F32)                                        \
    F(76, hasLoggedIntoFacebook, Bool)                      \
    F(77, usedItems, NVec<UsedItemProperty>)                \
    F(78, hasShownTrainingTutorial, Bool)                   \
    F(79, canCloudSync, Bool)                               \
    F(80, sfxVolume, F32)                                   \
    F(81, musicVolume, F32)                                 \
    F(82, diamonds, I32)                                    \
    F(83, handedness, Enum<HandednessSettings>)             \
    F(84, timeWhenLastCollectedFreeCoins, I64)              \
    F(85, timeWhenLastCollectedDailyCoins, I64)             \
    F(86, multiplayerTutorialShown, Bool)                   \
    F(87, timesCollectedFreeCoins, I32)                     \
    F(88, isPromotedUser, Bool)                             \
    F(89, experiments, Msg<ExperimentsData>)                \
    F(90, isFreeEnergyGiven, Bool)                          \
    F(91, playerCards, Msg<PlayerCards>)                    \
    F(92, ambientVolume, F32)                               \
    F(93, rankLevel, I32)                                   \
    F(94, rankExperience, I32)                              \
    F(95, achievements, Msg<AchivementsDAO>)                \
    F(96, rankLevelFloat, I32)                              \
    F(98, rankLevelDouble, F64)                             \
    F(99, totalCashWon, I64)                                \
    F(100, disableReplays, Bool)                            \
    F(101, rankExperienceLong, I64)                         \
    F(102, acceptedTermsOfService, Bool)                    \
    F(103, lootCratesModel, Msg<LootCratesModel>)           \
    F(104, collectableItems, Msg<CollectableItemsModel>)    \
    F(111, multiplayerRoomsData, Msg<MultiplayerRoomsData>) \
    F(112, profileData, Msg<PlayerProfileData>)             \
    F(113, selectedCues, NVec<std::string>)                 \
    F(114, selectedPoolCueConfig, NStr)                     \
    F(115, trainingStats, Msg<PlayerTrainingStats>)         \
    F(119, disableProfileImageInMultiplayer, Bool)          \
    F(120, disableFacebookNameInMultiplayer, Bool)          \
    F(121, lastPolicyUpdateShown, I32)                      \
    F(122, analyticsGuid, NStr)                             \
    F(123, language, NStr)                                  \
    F(124, cityBossesData, Msg<CityBossesData>)             \
    F(125, citiesData, Msg<CitiesData>)                     \
    F(126, usageDataList, NVec<UsageData>)                  \
    F(127, isFirstReplayUsed, Bool)                         \
    F(128, multiplayerStats, Msg<MultiplayerStats>)         \
    F(129, givenGiftsData, Msg<GivenGiftsData>)             \
    F(130, isTestUser, Bool)                                \
    F(135, facebookPlayerId, NStr)                          \
    F(136, applePlayerId, NStr)                             \
    F(150, cardsPortfolio, Msg<CardsProtfolio>)             \
    F(151, cardData, Msg<CardData>)                         \
    F(152, selectedAvatar, NStr)                            \
    F(1000, creditedPurchaseTokens, NVec<std::string>)
    // With more than twelve fields, the reader finds each one through FieldTable rather than a
    // chain of tests. The highest number, 1000, is within the limit of 1024, so the lookup is
    // direct, with 1001 entries: number 98 holds 97, the field's position plus one, since 97 is
    // skipped. A number above 1024 would switch this record to a binary search.
    PROTO_RECORD(Annotated, PlayerModel, "PlayerModel", FIELDS)
#undef FIELDS
};
