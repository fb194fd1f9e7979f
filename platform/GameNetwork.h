#pragma once
#include <string>

// The platform's game services; every operation is empty on this platform.
class QZGameCenter {
public:
    virtual ~QZGameCenter() = default;
    static QZGameCenter& instance();

    virtual void authenticate() {}
    virtual void reportScore(int, const std::string&) {}
    virtual void showLeaderboard(const std::string&) {}
};

// The game's entry to the platform game services, under the configured leaderboard category.
class GameNetwork {
public:
    static GameNetwork& instance();

    void authenticate();
    void showLeaderboard();
    void reportScore(int score);
};
