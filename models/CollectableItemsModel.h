/*
 * Declares two trees that meet in one leaf: CollectableItemsModel gathers items, time-limited
 * cards, chalks, a deck and variety items, while DecoratingRooms holds rooms with their own lists
 * of CollectableItemsModel_VarietyItem. Most groups of the model are wrapped in a message of their
 * own instead of being lists directly in it. That extra level is part of the stored layout and has
 * to stay. The room records come last because they use the variety item declared for the model.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// The collection of a cue-sports title, carried in the player record (field 104), and the
// room-decorating records that list the same variant items.

struct CollectableItemsModel_Item final {
// level is a float while upgradingLevel and lastSeenUpgradeLevel are integers, so comparing them
// needs a deliberate conversion. The four times are plain 64-bit numbers and the record ties them
// to no unit; do not subtract one from another without checking how each is filled.
#define FIELDS(F)                                        \
    F(1, name, NStr)                                     \
    F(2, level, F32)                                     \
    F(3, currentLevelCollectedCount, I32)                \
    F(4, totalCollectedCount, I32)                       \
    F(5, hasBeenLookedAt, Bool)                          \
    F(6, timeOfLastRepair, I64)                          \
    F(7, numOfGamesSinceLastRepair, I32)                 \
    F(8, isBeingRepaired, Bool)                          \
    F(9, hasBeenUnlocked, Bool)                          \
    F(10, hasBeenUsed, Bool)                             \
    F(11, hasArrived, Bool)                              \
    F(12, timeWhenImportStarted, I64)                    \
    F(13, needsToArrive, Bool)                           \
    F(14, timeWhenGotNewCueTicks, I64)                   \
    F(15, needsToBeUnlockedByCollectingMinCards, Bool)   \
    F(16, totalNumberOfMultiplayerGamesPlayed, I32)      \
    F(17, timeWhenStartedUpgradingTics, I64)             \
    F(18, isUpgrading, Bool)                             \
    F(19, upgradingLevel, I32)                           \
    F(20, lastSeenUpgradeLevel, I32)
    PROTO_RECORD(Annotated, CollectableItemsModel_Item, "CollectableItemsModel::Item", FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_TimeLimitedCard final {
// noCardAvailable is stored as a flag of its own and not worked out from numberAvailable, so code
// that changes the count has to keep the flag in step.
#define FIELDS(F)                         \
    F(1, cardName, NStr)                  \
    F(2, numberAvailable, I32)            \
    F(3, numberPurchased, I32)            \
    F(4, cardPlaced, Bool)                \
    F(5, noCardAvailable, Bool)           \
    F(6, wasUnlockedWithPayment, Bool)    \
    F(7, hasBeenLookedAt, Bool)
    PROTO_RECORD(Annotated, CollectableItemsModel_TimeLimitedCard, "CollectableItemsModel::TimeLimitedCard",
                 FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_TimeLimitedCards final {
// timeWhenLastChanged covers the list as a whole, and changing a card does not update it by
// itself.
#define FIELDS(F)                                          \
    F(1, cards, NVec<CollectableItemsModel_TimeLimitedCard>) \
    F(2, timeWhenLastChanged, I64)
    PROTO_RECORD(Annotated, CollectableItemsModel_TimeLimitedCards, "CollectableItemsModel::TimeLimitedCards",
                 FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_ConsumableChalk final {
#define FIELDS(F)          \
    F(1, name, NStr)       \
    F(2, numOwned, I32)
    PROTO_RECORD(Annotated, CollectableItemsModel_ConsumableChalk, "CollectableItemsModel::ConsumableChalk",
                 FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_ConsumableChalks final {
// The wrapper adds a level of bytes: in the model, consumableChalks has the tag 3 * 8 + 2 = 26,
// and inside it each chalk has the tag 1 * 8 + 2 = 10. Replacing the wrapper with a plain list in
// the model would make stored chalks unreadable.
#define FIELDS(F) F(1, chalks, NVec<CollectableItemsModel_ConsumableChalk>)
    PROTO_RECORD(Annotated, CollectableItemsModel_ConsumableChalks, "CollectableItemsModel::ConsumableChalks",
                 FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_Deck final {
// The entries are bare strings, and the record checks neither their order nor whether one occurs
// twice.
#define FIELDS(F) F(1, items, NVec<std::string>)
    PROTO_RECORD(Annotated, CollectableItemsModel_Deck, "CollectableItemsModel::Deck", FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_VarietyItem final {
// A new entry has varietyIndex 0, so that value alone does not show that a variety was chosen.
// This record also serves DecoratingRoom, so changes here alter both trees.
#define FIELDS(F)              \
    F(1, name, NStr)           \
    F(2, varietyIndex, I32)    \
    F(3, owned, Bool)
    PROTO_RECORD(Annotated, CollectableItemsModel_VarietyItem, "CollectableItemsModel::VarietyItem", FIELDS)
#undef FIELDS
};

struct CollectableItemsModel_VarietyItems final {
#define FIELDS(F) F(1, items, NVec<CollectableItemsModel_VarietyItem>)
    PROTO_RECORD(Annotated, CollectableItemsModel_VarietyItems, "CollectableItemsModel::VarietyItems", FIELDS)
#undef FIELDS
};

struct CollectableItemsModel final {
    using Item = CollectableItemsModel_Item;
    using TimeLimitedCards = CollectableItemsModel_TimeLimitedCards;
    using TimeLimitedCard = CollectableItemsModel_TimeLimitedCard;
    using ConsumableChalks = CollectableItemsModel_ConsumableChalks;
    using ConsumableChalk = CollectableItemsModel_ConsumableChalk;
    using Deck = CollectableItemsModel_Deck;
    using VarietyItems = CollectableItemsModel_VarietyItems;
    using VarietyItem = CollectableItemsModel_VarietyItem;
// The short type names resolve through the aliases above, because the list is expanded inside this
// struct.
#define FIELDS(F)                                 \
    F(1, items, NVec<Item>)                       \
    F(2, timeLimitedCards, Msg<TimeLimitedCards>) \
    F(3, consumableChalks, Msg<ConsumableChalks>) \
    F(4, cardDeck, Msg<Deck>)                     \
    F(5, varietyItems, Msg<VarietyItems>)
    PROTO_RECORD(Annotated, CollectableItemsModel, "CollectableItemsModel", FIELDS)
#undef FIELDS
};

struct DecoratingRoom final {
// A room keeps its own copies of the variety items; setting owned on one here leaves the entry in
// the model's varietyItems as it was.
#define FIELDS(F)                                        \
    F(1, name, NStr)                                     \
    F(2, items, NVec<CollectableItemsModel_VarietyItem>)
    PROTO_RECORD(Annotated, DecoratingRoom, "DecoratingRoom", FIELDS)
#undef FIELDS
};

struct DecoratingRooms final {
#define FIELDS(F) F(1, rooms, NVec<DecoratingRoom>)
    PROTO_RECORD(Annotated, DecoratingRooms, "DecoratingRooms", FIELDS)
#undef FIELDS
};
