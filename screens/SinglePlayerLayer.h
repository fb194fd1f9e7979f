#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "match/MatchController.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
class ScrollView;
class Sprite;
}  // namespace engine

// The single-player menu: a strip of entries that opens the league screen and starts pass and play (and
// holds the arcade panel), aligned on the league entry when it opens and again on the eleventh frame,
// once the strip has settled.
class SinglePlayerLayer : public UILayer {
public:
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::SceneObject> league;
    engine::Ref<engine::SceneObject> leagueTab;
    engine::Ref<engine::SceneObject> firstTab;
    bool isAligned = false;
    int tableRepositionCount = 0;
    engine::Ref<engine::Sprite> exclamationLeague;

    // The settings of a match of two people on one device.
    static std::shared_ptr<MatchController::MatchParameters> PassAndPlayMatch();

    void OnLeague();
    void StartPassAndPlay();
    // The same two people on the action-queue match.
    void StartLocalMatch();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Align();
};
