#pragma once

// Competition prizes.
class QZPrizesBackend {
public:
    // Which prize call serves: prizes as one leaderboard, or as segmented leaderboards.
    enum class DataProvider { NonSegmented = 0, Segmented = 1 };
};
