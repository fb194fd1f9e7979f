#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/LeaderboardRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// A player's place in the running competition beside the player: "<n> place", or the name of the prize
// the place earns, with an arrow and the number of places gained since a given earlier position. While it
// waits for the answer it shows loading dots.
class LeaderboardPositionDisplay : public engine::Component {
public:
    using PlayerPosition = PlayerPositions::PlayerPosition;

    // The player's position before the match, to show the places gained.
    struct OldPositionInfo {
        bool hasOldPosition = false;
        std::optional<PlayerPosition> oldPosition;
    };

    static constexpr const char* kNotRanked = "Not Ranked ";

    engine::Ref<engine::Label> myLabel;
    engine::Ref<engine::Label> myLoader;
    engine::Ref<engine::SceneObject> leadPosChangeObject;
    engine::Ref<engine::Label> leadPosChangeLabel;
    // May be absent.
    engine::Ref<engine::Sprite> bckSprite;
    // Asks for the local player's own place by itself once created.
    bool startOnAwakeWithLocalPlayer = false;
    std::string pid;
    engine::RoutineHandle loadingDotsUpdate = 0;

    // The position shown; none while loading or after deactivation.
    const std::optional<PlayerPosition>& myPosition() const { return myPosition_; }
    void SetMyPosition(std::optional<PlayerPosition> position) { myPosition_ = std::move(position); }

    // Shows the loading state and asks for the player's position; without an id it stays loading.
    void FetchPlayerInfo(const std::optional<std::string>& playerId, const OldPositionInfo* oldPosition);
    // Fills the display from an answer (none: not ranked).
    void ShowPosition(const PlayerPosition* position, const OldPositionInfo* oldPosition);

    // The first lead position when it holds a place (index 0 or more); null otherwise, which reads as not
    // ranked.
    static const PlayerPosition::LeadPosition* RankedLead(const PlayerPosition* position);
    // The text for a position: the first lead position's prize name, else "<place> place"; "Not Ranked "
    // without a place.
    static std::string PositionText(const PlayerPosition* position);
    // Places gained from the old position to the new one; 0 or less shows no arrow.
    static int32_t PlacesGained(const PlayerPosition& now, const OldPositionInfo& old);

    void StartLoadingDisplay();
    void StopLoadingDisplay();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadingDots();

    std::optional<PlayerPosition> myPosition_;
    // Counts the fetches, so that the answer of one replaced by a later fetch (or by deactivation) is
    // dropped instead of showing another player's place.
    uint64_t fetchSerial_ = 0;
};
