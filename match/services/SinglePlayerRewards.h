#pragma once
#include <memory>
#include <vector>

#include "foundation/ConfigAsset.h"

// Experience and coins for a won single-player match, per game mode ("SinglePlayerRewards").
class SinglePlayerRewards : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "SinglePlayerRewards";

    struct RoomRewards {
        int mode = 0;     // a MatchController::GameMode value
        float Score = 0;  // experience added to the profile's games won
        int coins = 0;
    };

    // Null while the asset is missing or unreadable.
    static const SinglePlayerRewards* instance();
    // Tests: uses `rewards` until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<SinglePlayerRewards> rewards);

    // Of the first entry for the mode; 0 without one.
    float ScoreLookUp(int mode) const;
    int CoinsLookUp(int mode) const;

    void ReadJson(const AssetReader& reader) override;

    std::vector<RoomRewards> roomRewards;

private:
    const RoomRewards* Find(int mode) const;
};
