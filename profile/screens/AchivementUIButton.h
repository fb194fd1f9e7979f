#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TouchHandler.h"

namespace engine {
class Label;
}
class AchivementsLayer;
class QZStoryAchivementBase;

// One row of the mission list: "1 " + name, the goal, and a pass mark on finished missions. A tap (on the
// row's hit area) plays the mission's story again.
class AchivementUIButton : public engine::Component, public engine::TouchHandler {
public:
    engine::Ref<engine::Label> passLabel;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> text;
    engine::Ref<AchivementsLayer> achivementsLayer;
    // Not owned: the story asset keeps its missions for the process.
    QZStoryAchivementBase* storyAchivement = nullptr;

    AchivementUIButton() = default;
    // A copied row finds its own labels at the places the original's labels have in the original's tree.
    AchivementUIButton(const AchivementUIButton& other);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<AchivementUIButton>(*this);
    }

    void Init(QZStoryAchivementBase* mission, AchivementsLayer* layer, int index);
    void OnClick() override;

private:
    std::array<engine::Ref<engine::Label>*, 3> Labels() { return {&passLabel, &title, &text}; }
    void FindCopiedLabels();

    std::array<std::optional<std::string>, 3> labelPaths_;
};
