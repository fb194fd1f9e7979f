/*
 * Counts a story mission's progress from finished matches or a finished setup and saves after a
 * report that counts. Both report methods leave a finished mission, or one without a model,
 * untouched; stepsRequired gives the target.
 */
#include "profile/GenericAchivement.h"

#include "foundation/AssetReader.h"
#include "match/services/MatchParameters.h"
#include "platform/Analytics.h"
#include "profile/StoredCount.h"

std::string GenericAchivement::GetDescription() const {
    // Text from the asset wins over the built sentence. A setup mission has no built one, so
    // without asset text its description is empty.
    if (!description.empty()) return description;
    switch (type) {
        case Type::Wins:
            return "Win " + std::to_string(wins) + " games in multiplayer to continue the story!";
        case Type::CoinsWon:
            return "Win " + std::to_string(coinsWon) + "(Coin) coins in multiplayer to continue the story!";
        case Type::Setup:
            break;
    }
    return description;
}

void GenericAchivement::ReportSetupFinished() {
    if (type != Type::Setup || isFinished() || !model) return;
    model->numStepsCompleted = StoredCount::Add(model->numStepsCompleted, 1);
    Save();
}

int32_t GenericAchivement::stepsRequired() const {
    // A setup mission shares the wins target, whose default of 1 fits the single step that
    // ReportSetupFinished adds.
    return type == Type::CoinsWon ? coinsWon : wins;
}

void GenericAchivement::ReportGameFinished(const GameFinishedParams& params) {
    if (isFinished() || !model) return;
    if (restrictedToRoom && !isInRoom(params, room)) return;
    model->numStepsCompleted = StoredCount::Add(model->numStepsCompleted, getQuantity(params));
    Save();
    // A mission finished earlier has already returned above, so only the match that completes it
    // gets reported.
    if (isFinished())
        if (Analytics* analytics = Analytics::instance()) analytics->ReportStoryAchivementComplete(*this);
}

bool GenericAchivement::isInRoom(const GameFinishedParams& params, int32_t room) {
    // A match without start parameters belongs to no room, so a mission bound to a room ignores
    // it.
    const MatchParameters* match = params.initParameters.get();
    return match && match->gameMode == MatchGameMode::GameModeMultiplayer &&
           match->multiplayerParams.roomType == room;
}

int32_t GenericAchivement::getQuantity(const GameFinishedParams& params) const {
    if (type == Type::Wins) return params.isPlayerWinner ? 1 : 0;
    return params.coinsWon;
}

void GenericAchivement::ReadJson(const AssetReader& reader) {
    reader.Read("name", name);
    reader.Read("description", description);
    reader.Read("androidId", androidId);
    reader.Read("iosId", iosId);
    reader.ReadEnum("type", type, kTypeCount);
    reader.Read("wins", wins);
    reader.Read("coinsWon", coinsWon);
    reader.Read("restrictedToRoom", restrictedToRoom);
    reader.Read("room", room);
}
