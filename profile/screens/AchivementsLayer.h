#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Table;
}
class AchivementUIButton;
class StoryDialogController;

// The list of the missions reached so far: every finished mission and the first unfinished one.
class AchivementsLayer : public UILayer {
public:
    // Itself the first row, and the template of the others.
    engine::Ref<AchivementUIButton> buttonTemplate;
    engine::Ref<StoryDialogController> story;
    engine::Ref<engine::Table> table;
    std::vector<engine::Ref<AchivementUIButton>> buttons;

    // Fills the rows afresh.
    void Init();

protected:
    void Awake() override;
    void OnEnable() override { Init(); }
};
