/*
 * Rebuilds the mission list on every enable. Existing rows are hidden and then reused in order,
 * and a copy of the template is added only when the missions outnumber the rows.
 */
#include "profile/screens/AchivementsLayer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Table.h"
#include "profile/screens/AchivementUIButton.h"
#include "profile/QZStoryAchivementsController.h"

// Makes the template row 0, so Init fills it with the first mission and copies start from the
// second.
void AchivementsLayer::Awake() {
    buttons.clear();
    if (buttonTemplate) buttons.push_back(buttonTemplate);
}

void AchivementsLayer::Init() {
    for (auto& row : buttons)
        if (row) row->gameObject()->SetActive(false);
    QZStoryAchivementsController* story = QZStoryAchivementsController::instance();
    const size_t count = story ? story->achivements.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == buttons.size()) {
            if (!buttonTemplate) break;
            engine::SceneObject* parent =
                table ? table->gameObject() : buttonTemplate->gameObject()->parent();
            engine::SceneObject* copy =
                engine::SceneObject::Instantiate(*buttonTemplate->gameObject(), parent);
            buttons.push_back(copy->GetComponent<AchivementUIButton>());
        }
        AchivementUIButton* row = buttons[i].get();
        if (!row) break;
        GenericAchivement& mission = story->achivements[i];
        row->Init(&mission, this, static_cast<int>(i));
        row->gameObject()->SetName(std::string(1, static_cast<char>('a' + i)));
        row->gameObject()->SetActive(true);
        // The first unfinished mission is still shown before the loop ends: with two finished, the
        // rows are "a", "b" and "c".
        if (!mission.isFinished()) break;
    }
    if (table) table->Reposition();
}
