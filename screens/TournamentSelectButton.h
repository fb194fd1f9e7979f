#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "profile/TournamentController.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine
class CoinsController;
class TournamentLayer;

// One tournament type of the selection screen: its medal counts and badge; open, a tap opens its bracket
// (making one the first time); locked, a tap offers the type for coins, or the shop when they are short.
class TournamentSelectButton : public engine::Component {
public:
    TournamentController::Tournaments tournamentType = TournamentController::Tournaments::Friendly;
    // False: always open; true: open once bought.
    bool usePrerequisit = false;
    engine::Ref<engine::Label> message;
    engine::Ref<engine::SceneObject> messageObject;
    engine::Ref<engine::Label> gold;
    engine::Ref<engine::Label> silver;
    engine::Ref<engine::Label> bronze;
    // One badge per tournament type, by type.
    std::vector<engine::Ref<engine::Sprite>> tags;
    // The button's own sprite: "btn-green" open, "btn-red" locked.
    engine::Ref<engine::Sprite> background;
    // Refreshed after a purchase; may be absent.
    engine::Ref<CoinsController> coinsController;
    engine::Ref<engine::SceneObject> Shop;
    engine::Ref<TournamentLayer> tournamentLayer;

    void OnClick();
    void OnTournamentPurchase(bool yes);
    void OnPurchase(bool yes);
    void LoadTournament();
    bool IsOpen() const;

protected:
    void OnEnable() override;
    // Whether the type was bought; the inventory's answer.
    virtual bool IsTypeOwned() const;

private:
    int Type() const { return static_cast<int>(tournamentType); }
};
