/*
 * Turns a count of won games into a level, and a level back into games, using a table of points
 * read from JSON. The two index searches find the first point above the given value; the scaling
 * and naming methods then take the point before it, and scaling interpolates linearly between the
 * two. The table has to rise strictly in both level and games won: Validate logs where it does not
 * but leaves the data as it is.
 */
#include "profile/LevelSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/AssetReader.h"
#include "profile/ProfileAsset.h"

const LevelSystem* LevelSystem::instance() {
    return ProfileAsset<LevelSystem>::Get();
}

void LevelSystem::SetInstanceForTests(std::unique_ptr<LevelSystem> levels) {
    ProfileAsset<LevelSystem>::Replace(std::move(levels));
}

// The result is the index of the first point above gamesWon, so the point already reached is the
// one before it. 0 means below the first point, the list size means at or past the last, and an
// empty table gives -1.
int LevelSystem::GetLevelIndex(float gamesWon) const {
    const int count = static_cast<int>(points.size());
    if (count == 0) return -1;
    if (gamesWon >= points.back().gamesWon) return count;
    for (int i = 0; i < count; ++i)
        if (points[i].gamesWon > gamesWon) return i;
    return -1;
}

int LevelSystem::GetLevelIndex(int level) const {
    const int count = static_cast<int>(points.size());
    if (count == 0) return -1;
    if (level >= points.back().level) return count;
    for (int i = 0; i < count; ++i)
        if (points[i].level > level) return i;
    return -1;
}

int LevelSystem::ScaleLevel(float gamesWon) const {
    const int i = GetLevelIndex(gamesWon);
    if (i <= 0) return 0;
    if (i == static_cast<int>(points.size())) return points.back().level;
    const DefinedPoints& lower = points[i - 1];
    const DefinedPoints& upper = points[i];
    const int levels = upper.level - lower.level;
    if (levels == 1) return lower.level;
    // The index search guarantees lower.gamesWon <= gamesWon < upper.gamesWon, so the span is positive.
    const float perGame = static_cast<float>(levels) / (upper.gamesWon - lower.gamesWon);
    // With points (level 3, 10 games) and (level 7, 30 games), 17 games give 3 + floor(7 * 0.2) =
    // 4.
    return lower.level + static_cast<int>(std::floor((gamesWon - lower.gamesWon) * perGame));
}

float LevelSystem::ScaleGames(int level) const {
    const int i = GetLevelIndex(level);
    if (i <= 0) return 0;
    if (i == static_cast<int>(points.size())) return points.back().gamesWon;
    const DefinedPoints& lower = points[i - 1];
    const DefinedPoints& upper = points[i];
    const int levels = upper.level - lower.level;
    if (levels == 1) return lower.gamesWon;
    // The inverse of ScaleLevel: with points (level 3, 10 games) and (level 7, 30 games), level 4
    // gives 10 + 20 / 4 * 1 = 15 games.
    return lower.gamesWon + (upper.gamesWon - lower.gamesWon) / static_cast<float>(levels) *
                                static_cast<float>(level - lower.level);
}

std::string LevelSystem::FindLevelName(float gamesWon) const {
    const int i = GetLevelIndex(gamesWon);
    if (i - 1 < 0) return kBelowFirstLevelName;
    return points[i - 1].levelName;
}

bool LevelSystem::IsMaxLevelReached(float gamesWon) const {
    return !points.empty() && gamesWon >= points.back().gamesWon;
}

void LevelSystem::Validate() const {
    if (points.empty()) {
        engine::Log::Error("LevelSystem has no points: every player stays at level 0");
        return;
    }
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].level <= points[i - 1].level || points[i].gamesWon <= points[i - 1].gamesWon)
            engine::Log::Error("LevelSystem point " + std::to_string(i) +
                               " does not rise above the one before it in level and games won");
    }
}

void LevelSystem::ReadJson(const AssetReader& reader) {
    std::vector<DefinedPoints> read;
    reader.ReadObjectList("points", [&read](const AssetReader& p) {
        DefinedPoints point;
        p.Read("level", point.level);
        p.Read("gamesWon", point.gamesWon);
        p.Read("levelName", point.levelName);
        read.push_back(std::move(point));
    });
    // The finished list replaces the old one, so reading again does not append to earlier points.
    points = std::move(read);
}
