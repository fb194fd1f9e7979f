#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
}
class AchivementDialogUI;
class Conversations;
class QZStoryAchivementBase;

// The story screen: plays the dialogue scene of a mission and then states the mission's goal. In the
// menu scene it only ever plays the first mission that was never introduced, and closes when there is
// none. The lines and choices of a scene come with the dialogue player; until then a scene runs until
// OnDone.
class StoryDialogController : public UILayer {
public:
    engine::Ref<AchivementDialogUI> achivementUI;
    engine::Ref<Conversations> conversations;
    engine::Ref<engine::Label> title;
    // The scene to play; none before the first mission with a scene.
    std::optional<std::string> dialogue;
    // Not owned: the story asset keeps its missions for the process.
    QZStoryAchivementBase* achivement = nullptr;
    bool reportAchivement = false;
    bool firstView = false;

    // Marks the mission introduced; with a scene for it, remembers both and (push) opens the screen.
    void ShowWithAchivement(QZStoryAchivementBase* mission, bool reportAchivement, bool push, bool firstView);
    // The end of a scene: the mission dialog (when reporting), whose button closes the screen; else the
    // screen closes at once.
    void OnDone();
    bool isPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
};
