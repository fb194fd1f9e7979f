#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fixed country vocabulary: the flags a player can choose, their sprite and country names, and the
// names of the computer opponents of tournaments.
class GameConstants {
public:
    enum class Flags : int32_t {
        Czech, China, Germany, UK, Japan, Romania, Russia, Korea, Sweden, US,
        France, Italy, Poland, Spain, Australia, Austria, Brazil, Canada, Denmark, Hungary,
        India, Indonesia, Malaysia, Singapore, Vietnam, Albania, Argentina, Belarus, Belgium, Bulgaria,
        Chile, Colombia, Croatia, Egypt, Estonia, Finland, Greece, Iceland, Ireland, Jamaica,
        Latvia, Luxembourg, Macedonia, Mexico, Netherlands, NewZealand, Norway, Portugal, Serbia, Slovakia,
        Slovenia, Switzerland, Thailand, Turkey, Ukraine, Bolivia, Venezuela,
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

    // Shows a flag on a sprite widget: an engine::Sprite pointer or engine::Ref (null or destroyed means
    // none), or anything else with SetSpriteName.
    template <class Sprite>
    static void SetFlag(const Sprite& sprite, Flags flag) {
        if (!sprite) return;
        sprite->SetSpriteName(Instance().CountryForFlag(static_cast<int>(flag)).spriteName);
    }
    template <class Sprite>
    static void SetFlag(const Sprite& sprite, int flag) {
        SetFlag(sprite, static_cast<Flags>(flag));
    }
    template <class Sprite>
    static void SetFlag(const Sprite& sprite, std::string_view name) {
        if (const Country* country = Instance().CountryForName(name)) SetFlag(sprite, country->flag);
    }

    std::vector<Country> countries;
    std::vector<CharacterLook> characters;

private:
    GameConstants();
    void Init();
};
