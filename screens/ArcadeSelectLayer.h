#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/MatchController.h"

namespace engine {
class SceneObject;
class ScrollView;
class Table;
}  // namespace engine

// The arcade panel of the single-player menu: three difficulty buttons, each of which starts a match at
// once against a computer opponent under a random flag. On the eleventh frame after it shows, its table is
// laid out again and its first button aligned to the top of the view.
class ArcadeSelectLayer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> firstObject;
    engine::Ref<engine::ScrollView> view;
    engine::Ref<engine::Table> table;
    int tableRepositionCount = 0;
    bool isAligned = false;
    // 0 easy, 1 medium, 2 hard.
    int difficulty = 0;

    // The settings of an arcade match: the opponent's flag is any but the last of the country list.
    static std::shared_ptr<MatchController::MatchParameters> ArcadeMatch(int difficulty);

    void OnEasy();
    void OnMedium();
    void OnHard();
    void RunGame();

protected:
    void OnEnable() override;
    void Update() override;
};
