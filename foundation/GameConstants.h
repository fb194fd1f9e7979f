#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

// The fixed country vocabulary: the flags a player can choose, their sprite and country names, and the
// names of the computer opponents of tournaments.
class GameConstants {
public:
    enum class Flags : int32_t {
        Czech,
        China,
        Germany,
        UK,
        Japan,
        Romania,
        Russia,
        Korea,
        Sweden,
        US,
        France,
        Italy,
        Poland,
        Spain,
        Australia,
        Austria,
        Brazil,
        Canada,
        Denmark,
        Hungary,
        India,
        Indonesia,
        Malaysia,
        Singapore,
        Vietnam,
        Albania,
        Argentina,
        Belarus,
        Belgium,
        Bulgaria,
        Chile,
        Colombia,
        Croatia,
        Egypt,
        Estonia,
        Finland,
        Greece,
        Iceland,
        Ireland,
        Jamaica,
        Latvia,
        Luxembourg,
        Macedonia,
        Mexico,
        Netherlands,
        NewZealand,
        Norway,
        Portugal,
        Serbia,
        Slovakia,
        Slovenia,
        Switzerland,
        Thailand,
        Turkey,
        Ukraine,
        Bolivia,
        Venezuela,
    };
    static constexpr int FlagCount = 57;

    struct Country {
        Flags flag = Flags::Czech;
        std::string spriteName;
        std::string countryName;
    };

    struct CharacterLook {
        Flags flag = Flags::Czech;
        std::string textureName;
    };

    // Entry i is the opponent who plays under flag i in a tournament; only flags 0 to 24 have one.
    static const std::array<std::string_view, 25> TournamentNames;

    static GameConstants& Instance();

    const std::vector<Country>& Countries() const { return countries; }
    // Unknown flags fall back to the first country.
    const Country& CountryForFlag(int flag) const;
    // Case-insensitive match on the country name; none for no name or no match.
    const Country* CountryForName(std::optional<std::string_view> name) const;

    // Shows a flag on a sprite widget; a none or destroyed sprite is left alone.
    static void SetFlag(engine::Ref<engine::Sprite> sprite, Flags flag);
    static void SetFlag(engine::Ref<engine::Sprite> sprite, int flag);
    // Leaves the sprite unchanged when no country has that name.
    static void SetFlag(engine::Ref<engine::Sprite> sprite, std::string_view name);

    std::vector<Country> countries;
    std::vector<CharacterLook> characters;

private:
    GameConstants();
    void Init();
};
