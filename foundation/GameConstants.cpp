#include "foundation/GameConstants.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Sprite.h"

namespace {

constexpr std::array<std::string_view, GameConstants::FlagCount> kFlagNames = {
    "Czech",     "China",    "Germany",     "UK",         "Japan",   "Romania",   "Russia",
    "Korea",     "Sweden",   "US",          "France",     "Italy",   "Poland",    "Spain",
    "Australia", "Austria",  "Brazil",      "Canada",     "Denmark", "Hungary",   "India",
    "Indonesia", "Malaysia", "Singapore",   "Vietnam",    "Albania", "Argentina", "Belarus",
    "Belgium",   "Bulgaria", "Chile",       "Colombia",   "Croatia", "Egypt",     "Estonia",
    "Finland",   "Greece",   "Iceland",     "Ireland",    "Jamaica", "Latvia",    "Luxembourg",
    "Macedonia", "Mexico",   "Netherlands", "NewZealand", "Norway",  "Portugal",  "Serbia",
    "Slovakia",  "Slovenia", "Switzerland", "Thailand",   "Turkey",  "Ukraine",   "Bolivia",
    "Venezuela",
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

const std::array<std::string_view, 25> GameConstants::TournamentNames = {
    "Tomas Novak",    "Wang Jian",       "Lukas Becker",   "Oliver Hughes",    "Kenji Tanaka",
    "Andrei Popescu", "Dmitri Volkov",   "Min-jun Park",   "Erik Lindqvist",   "Jake Morrison",
    "Julien Moreau",  "Marco Bianchi",   "Piotr Kowalski", "Javier Ortega",    "Liam Fletcher",
    "Stefan Gruber",  "Rafael Oliveira", "Ryan Tremblay",  "Mads Christensen", "Balazs Horvath",
    "Arjun Sharma",   "Budi Santoso",    "Amir Rahman",    "Marcus Lim",       "Nguyen Van Minh",
};

GameConstants& GameConstants::Instance() {
    static GameConstants instance;
    return instance;
}

GameConstants::GameConstants() {
    Init();
}

void GameConstants::Init() {
    countries.clear();
    for (int i = 0; i < FlagCount; ++i) {
        Country country{static_cast<Flags>(i), Lower(kFlagNames[i]) + "-flag", std::string(kFlagNames[i])};
        if (country.flag == Flags::NewZealand) {
            country.spriteName = "new-zeland-flag";
            country.countryName = "New Zealand";
        }
        countries.push_back(std::move(country));
    }
}

const GameConstants::Country& GameConstants::CountryForFlag(int flag) const {
    for (const Country& country : countries)
        if (static_cast<int>(country.flag) == flag) return country;
    return countries.front();
}

const GameConstants::Country* GameConstants::CountryForName(std::optional<std::string_view> name) const {
    if (!name) return nullptr;
    const std::string wanted = Lower(*name);
    for (const Country& country : countries)
        if (Lower(country.countryName) == wanted) return &country;
    return nullptr;
}

void GameConstants::SetFlag(engine::Ref<engine::Sprite> sprite, Flags flag) {
    if (!sprite) return;
    sprite->SetSpriteName(Instance().CountryForFlag(static_cast<int>(flag)).spriteName);
}

void GameConstants::SetFlag(engine::Ref<engine::Sprite> sprite, int flag) {
    SetFlag(sprite, static_cast<Flags>(flag));
}

void GameConstants::SetFlag(engine::Ref<engine::Sprite> sprite, std::string_view name) {
    if (const Country* country = Instance().CountryForName(name)) SetFlag(sprite, country->flag);
}
