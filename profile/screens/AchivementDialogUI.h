#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
class QZStoryAchivementBase;

// The mission dialog shown after a story scene: the mission's name and goal, and a button that closes it.
class AchivementDialogUI : public engine::Component {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> description;
    std::function<void()> onComplete;
    bool initialized = false;

    // Once: hides the dialog.
    void Init();
    void ShowAchivement(const QZStoryAchivementBase& mission, std::function<void()> onComplete);
    // The dialog's button.
    void OnButtonClick();
};
