#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

// The player's level ("stars") from the record's gamesWon: defined points with linear interpolation.
class LevelSystem : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "LevelSystem";
    static constexpr const char* kBelowFirstLevelName = "First-timer";

    struct DefinedPoints {
        int level = 0;
        float gamesWon = 0;
        std::string levelName;
    };

    // Null when the asset is missing (logged once).
    static const LevelSystem* instance();
    // Tests: uses `levels` until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<LevelSystem> levels);

    int GetLevelIndex(float gamesWon) const;
    int GetLevelIndex(int level) const;
    int ScaleLevel(float gamesWon) const;
    int FindLevelForGames(float gamesWon) const { return ScaleLevel(gamesWon); }
    float ScaleGames(int level) const;
    float GetGamesForLevel(int level) const { return ScaleGames(level); }
    std::string FindLevelName(float gamesWon) const;
    bool IsMaxLevelReached(float gamesWon) const;

    // Logs what would make the level queries meaningless (no points, unordered or repeated values).
    void Validate() const;
    void ReadJson(const AssetReader& reader) override;

    std::vector<DefinedPoints> points;
};
