#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Prefab;
class SceneObject;
class Sprite;
class Table;
}  // namespace engine
class LeagueController;
class LeagueListItem;

// The league screen: the round counter, the next pairing, the play button and the table of the eight
// members in rank order. The table is built once per load of the menu scene, when the screen first shows
// (a finished league is replaced by a new one then, with a notice of the place it ended in); later visits
// only refresh the player's own row.
class LeagueMenu : public UILayer {
public:
    // One row; the prefab lives for the process.
    const engine::Prefab* listItemTemplate = nullptr;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::Sprite> button;
    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<engine::Label> infoLabel;
    engine::Ref<engine::Label> nextMatchLabel;
    std::vector<engine::Ref<LeagueListItem>> list;
    engine::Ref<LeagueListItem> humanObject;
    int tableReposition = 0;
    LeagueController* league = nullptr;

    // Plays the player's match of the next round.
    void OnPlay();
    engine::Routine LateStart();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetLabels();
    void BuildTable();
    void Reposition();
};
