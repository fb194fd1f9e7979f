#pragma once
#include <cstdint>

#include "profile/QZStoryAchivementBase.h"

class AssetReader;

// The missions of the story asset: win a number of matches or of coins, optionally only in the online
// matches of one room type.
class GenericAchivement : public QZStoryAchivementBase {
public:
    enum class Type : int32_t { Wins = 0, CoinsWon = 1, Setup = 2 };
    static constexpr int kTypeCount = 3;

    Type type = Type::Wins;
    int32_t wins = 1;
    int32_t coinsWon = 100;
    bool restrictedToRoom = false;
    int32_t room = 0;

    std::string GetDescription() const override;
    void ReportSetupFinished() override;
    int32_t stepsRequired() const override;
    // Counts the match towards the mission unless the mission is finished or the match is outside its room.
    void ReportGameFinished(const GameFinishedParams& params) override;

    // An online match of that room type.
    static bool isInRoom(const GameFinishedParams& params, int32_t room);
    int32_t getQuantity(const GameFinishedParams& params) const;

    void ReadJson(const AssetReader& reader);
};
