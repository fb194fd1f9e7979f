/*
 * Declares record types through field lists and builds one fixed sample of the largest. Each list
 * gives a field's number, member name and kind, and PROTO_RECORD turns it into a record that
 * generic code can walk. Player holds Item and Stats both singly and in lists, and the type list
 * gathers them with Kind for a registry. MakePlayer uses no clock or random source, so repeated
 * calls yield equal records.
 */
#pragma once
// A large record for the codec benchmark, shaped like a save record: many scalar fields, texts, a few
// nested records and lists of records.
#include "savedata/records/ProtoRecord.h"

namespace benchrec {

// MakePlayer casts i % 4 to this type, so a change in the number of members needs the same change
// there.
PROTO_ENUM(Kind, "benchrec::Kind", none, small, large, huge)

struct Item final {
// FIELDS is undefined after each record so that the next one can reuse the name. The order here
// also binds the designated initialisers in MakePlayer, which must follow declaration order.
#define FIELDS(F)          \
    F(1, id, NStr)         \
    F(2, level, I32)       \
    F(3, count, I32)       \
    F(4, isNew, Bool)      \
    F(5, weight, F32)      \
    F(6, kind, Enum<Kind>) \
    F(7, stamp, I64)
    PROTO_RECORD(Annotated, Item, "benchrec::Player::Item", FIELDS)
#undef FIELDS
};

struct Stats final {
#define FIELDS(F)                \
    F(1, played, I32)            \
    F(2, won, I32)               \
    F(3, ratio, F64)             \
    F(4, bestName, NStr)         \
    F(5, history, NVec<int32_t>) \
    F(6, scores, NVec<double>)
    PROTO_RECORD(Annotated, Stats, "benchrec::Player::Stats", FIELDS)
#undef FIELDS
};

struct Player final {
    using Item = benchrec::Item;
    using Stats = benchrec::Stats;
// The numbers jump from 30 to 100 and 150. In the protobuf wire format, numbers 1 to 15 take a
// one-byte tag and these higher ones two, so both sizes occur.
#define FIELDS(F)                     \
    F(1, shownTutorial, Bool)         \
    F(2, coins, I64)                  \
    F(3, gems, I32)                   \
    F(4, level, I32)                  \
    F(5, xp, F64)                     \
    F(6, energy, F32)                 \
    F(7, name, NStr)                  \
    F(8, country, NStr)               \
    F(9, avatar, NStr)                \
    F(10, kind, Enum<Kind>)           \
    F(11, items, NVec<Item>)          \
    F(12, owned, NVec<Item>)          \
    F(13, stats, Msg<Stats>)          \
    F(14, weekly, Msg<Stats>)         \
    F(15, friends, NVec<std::string>) \
    F(16, lastLogin, I64)             \
    F(17, rank, I32)                  \
    F(18, rankLevel, F64)             \
    F(19, muted, Bool)                \
    F(20, vibration, Bool)            \
    F(21, stage1, I32)                \
    F(22, stage2, I32)                \
    F(23, stage3, I32)                \
    F(24, stage4, I32)                \
    F(25, stage5, I32)                \
    F(26, bonus1, F32)                \
    F(27, bonus2, F32)                \
    F(28, bonus3, F32)                \
    F(29, token, NStr)                \
    F(30, seasons, NVec<Stats>)       \
    F(100, installId, NStr)           \
    F(150, selectedCue, NStr)
    PROTO_RECORD(Annotated, Player, "benchrec::Player", FIELDS)
#undef FIELDS
};

using Types = proto::TypeList<Player, Item, Stats, Kind>;

inline Player MakePlayer() {
    Player p;
    p.shownTutorial = true;
    p.coins = 123456789012;
    p.gems = 250;
    p.level = 37;
    p.xp = 98765.25;
    p.energy = 0.75f;
    p.name = "Player One";
    p.country = "IT";
    p.avatar = "avatar_12";
    p.kind = Kind::large;
    // Both lists must exist before the loop reaches through them with ->.
    p.items.emplace();
    p.owned.emplace();
    for (int i = 0; i < 100; ++i) {
        // For i = 5 this gives level 5, count 15, isNew false, weight 2.5 and stamp 1700000000005.
        p.items->push_back(Item{.id = "item_" + std::to_string(i),
                                .level = i % 7,
                                .count = i * 3,
                                .isNew = i % 2 == 0,
                                .weight = 0.5f * float(i),
                                .kind = Kind(i % 4),
                                .stamp = 1700000000000 + i});
        // Copies the item just appended, so it must follow the push_back. Odd i only: owned ends
        // with 50 of the 100 items, none of them new.
        if (i % 2) p.owned->push_back(p.items->back());
    }
    Stats s{.played = 1200,
            .won = 640,
            .ratio = 0.533,
            .bestName = "Rival",
            .history = std::vector<int32_t>(),
            .scores = std::vector<double>()};
    for (int i = 0; i < 50; ++i) {
        // Runs from -100 to 733, negative for the first six entries, so both signs are covered.
        s.history->push_back(i * 17 - 100);
        s.scores->push_back(i * 1.25);
    }
    // s must be complete by here, since stats, weekly and the eight seasons all take their
    // contents from it.
    p.stats = s;
    p.weekly = s;
    p.friends = std::vector<std::string>();
    // The multiplier varies the text length, from friend-0 to friend-308841.
    for (int i = 0; i < 40; ++i) p.friends->push_back("friend-" + std::to_string(i * 7919));
    p.lastLogin = 638000000000000000;
    p.rank = -1;
    p.rankLevel = 3.5;
    // muted, the field listed before this one, is the only one not assigned here and keeps its
    // default.
    p.vibration = true;
    p.stage1 = 5, p.stage2 = 9, p.stage3 = 12, p.stage4 = 1, p.stage5 = 40;
    p.bonus1 = 1.5f, p.bonus2 = 2.5f, p.bonus3 = -0.5f;
    p.token = std::string(64, 'k');
    p.seasons = std::vector<Stats>(8, s);
    p.installId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    p.selectedCue = "cue_gold";
    return p;
}

}  // namespace benchrec
