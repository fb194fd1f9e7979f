/*
 * Passes game-service requests on to one shared QZGameCenter object, adding the leaderboard
 * category to scores and board requests.
 */
#include "platform/GameNetwork.h"

#include "foundation/ConfigBase.h"

namespace {
// Read again for each request, so a configuration that appears later still counts; until then the
// category is empty.
std::string Category() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config ? config->gameCenterCategory : std::string();
}
}  // namespace

QZGameCenter& QZGameCenter::instance() {
    static QZGameCenter theInstance;
    return theInstance;
}

GameNetwork& GameNetwork::instance() {
    static GameNetwork theInstance;
    return theInstance;
}

void GameNetwork::authenticate() {
    QZGameCenter::instance().authenticate();
}

void GameNetwork::showLeaderboard() {
    QZGameCenter::instance().showLeaderboard(Category());
}

void GameNetwork::reportScore(int score) {
    QZGameCenter::instance().reportScore(score, Category());
}
