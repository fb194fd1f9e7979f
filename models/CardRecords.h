/*
 * Declares three separate families of card records, each with its card type ahead of the container
 * that lists it. They share no types: a card in one family has different fields from a card in
 * another, so they cannot stand in for each other. Fields are listed in a FIELDS macro that is
 * undefined after use, so the next record can define its own.
 */
#pragma once
#include "savedata/records/ProtoRecord.h"

// Card records of sibling titles, carried in the player record (fields 91, 150 and 151).

struct PlayerCards_PlayerCardAttribute final {
#define FIELDS(F)               \
    F(1, attributeType, I32)    \
    F(2, level, F32)            \
    F(3, experience, F32)
    PROTO_RECORD(Annotated, PlayerCards_PlayerCardAttribute, "PlayerCards::PlayerCardAttribute", FIELDS)
#undef FIELDS
};

struct PlayerCards_PlayerCard final {
// The attribute type is named in its flat form here, because the short alias exists only inside
// the container declared further down.
#define FIELDS(F)                                           \
    F(1, cardTemplateId, NStr)                              \
    F(2, cardId, NStr)                                      \
    F(3, attributes, NVec<PlayerCards_PlayerCardAttribute>)
    PROTO_RECORD(Annotated, PlayerCards_PlayerCard, "PlayerCards::PlayerCard", FIELDS)
#undef FIELDS
};

struct PlayerCards final {
    using PlayerCard = PlayerCards_PlayerCard;
    using PlayerCardAttribute = PlayerCards_PlayerCardAttribute;
// The aliases above let code write PlayerCards::PlayerCard for the flat type, and the field list
// uses the same short name. The active card is kept as a number beside the list, so code that
// reorders or removes cards has to keep the two in step.
#define FIELDS(F)                  \
    F(1, activeCardIndex, I32)     \
    F(2, cards, NVec<PlayerCard>)
    PROTO_RECORD(Annotated, PlayerCards, "PlayerCards", FIELDS)
#undef FIELDS
};

struct CardData_Card final {
// Level is a whole number in this family, unlike the floating-point attribute level above.
#define FIELDS(F)          \
    F(1, id, NStr)         \
    F(2, level, I32)       \
    F(3, cardCount, I32)   \
    F(4, isNew, Bool)
    PROTO_RECORD(Annotated, CardData_Card, "CardData::Card", FIELDS)
#undef FIELDS
};

struct CardData final {
    using Card = CardData_Card;
#define FIELDS(F) F(1, cards, NVec<Card>)
    PROTO_RECORD(Annotated, CardData, "CardData", FIELDS)
#undef FIELDS
};

struct CardsProtfolio_Card final {
#define FIELDS(F)        \
    F(1, cardId, NStr)   \
    F(2, index, I32)     \
    F(3, isSet, Bool)
    PROTO_RECORD(Annotated, CardsProtfolio_Card, "CardsProtfolio::Card", FIELDS)
#undef FIELDS
};

// The one plain record whose constructor makes its list.
struct CardsProtfolio final {
    using Card = CardsProtfolio_Card;
// The extra `true` sets this list apart from the others in the file, which leave that argument
// out.
#define FIELDS(F) F(1, selectedCards, NVec<Card, true>)
    PROTO_RECORD(Annotated, CardsProtfolio, "CardsProtfolio", FIELDS)
#undef FIELDS
};
