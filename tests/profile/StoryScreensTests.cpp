/*
 * Drives the two story screens through real scene objects and checks them by what their labels
 * show and which objects are active. Both screens read missions from the shared
 * QZStoryAchivementsController, so each test loads its story with UseStory before a screen is
 * shown. The list is refreshed by being shown: a test changes mission progress in the model, then
 * activates the layer's object and reads the rows by name.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Table.h"
#include "profile/screens/AchivementDialogUI.h"
#include "profile/screens/AchivementUIButton.h"
#include "profile/screens/AchivementsLayer.h"
#include "tests/profile/StoryFixture.h"

namespace {

using engine::Label;
using engine::SceneObject;
using Type = GenericAchivement::Type;

// The name matters beyond display, because the list tests find labels again by that name through
// FindChild.
Label* AddLabel(SceneObject* parent, const std::string& name) {
    return SceneObject::Create(name, parent)->AddComponent<Label>();
}

using StoryScreensTest = StoryFixture;

TEST_F(StoryScreensTest, TheMissionDialogStatesTheGoalAndClosesOnItsButton) {
    UseStory({Mission("The Entry Fee", Type::CoinsWon, 100)});
    SceneObject* object = SceneObject::Create("Mission");
    auto* dialog = object->AddComponent<AchivementDialogUI>();
    dialog->title = AddLabel(object, "Title");
    dialog->description = AddLabel(object, "Description");
    // Init leaves the dialog hidden, so ShowAchivement is what has to bring it up.
    dialog->Init();
    EXPECT_FALSE(object->activeSelf());

    int completions = 0;
    dialog->ShowAchivement(QZStoryAchivementsController::instance()->achivements[0], [&] { ++completions; });
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(dialog->title->text(), "The Entry Fee");
    // The 100 in the text is the step count given to Mission, placed into the wording for
    // CoinsWon.
    EXPECT_EQ(dialog->description->text(), "Win 100(Coin) coins in multiplayer to continue the story!");
    dialog->OnButtonClick();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(completions, 1);
}

class MissionListTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        UseStory({Mission("Harbour", Type::Wins, 1), Mission("Dock", Type::Wins, 2),
                  Mission("Park", Type::Wins, 1)});
        layerObject = SceneObject::Create("Missions");
        // The layer stays inactive until its template and table are set, since activation is what
        // fills the rows and needs both.
        layerObject->SetActive(false);
        layer = layerObject->AddComponent<AchivementsLayer>();
        table = SceneObject::Create("Table", layerObject)->AddComponent<engine::Table>();
        SceneObject* row = SceneObject::Create("Row", table->gameObject());
        auto* button = row->AddComponent<AchivementUIButton>();
        button->title = AddLabel(row, "Title");
        button->text = AddLabel(row, "Text");
        // The pass label sits one level deeper than the others, hence the path "Badge/Pass" in the
        // tests.
        button->passLabel = AddLabel(SceneObject::Create("Badge", row), "Pass");
        layer->buttonTemplate = button;
        layer->table = table;
    }
    // Changes only the stored progress. Rows already on screen keep their look until the layer is
    // shown again.
    static void Finish(int mission) {
        GenericAchivement& m =
            QZStoryAchivementsController::instance()->achivements[static_cast<size_t>(mission)];
        m.model->numStepsCompleted = m.stepsRequired();
    }
    SceneObject* Row(const std::string& name) const { return table->gameObject()->FindChild(name); }
    // The row itself must exist; nullptr comes back only for a path not found under it.
    const Label* RowLabel(const std::string& row, const std::string& path) const {
        SceneObject* label = Row(row)->FindChild(path);
        return label ? label->GetComponent<Label>() : nullptr;
    }

    SceneObject* layerObject = nullptr;
    AchivementsLayer* layer = nullptr;
    engine::Table* table = nullptr;
};

TEST_F(MissionListTest, RowsShowTheFinishedMissionsAndTheNextOne) {
    Finish(0);
    const int layouts = table->repositionCount();
    layerObject->SetActive(true);
    ASSERT_TRUE(Row("a") && Row("b"));
    // Mission 0 is finished and mission 1 is next, so Park gets no row. The count also shows that
    // the template adds no third child.
    EXPECT_EQ(table->gameObject()->ChildCount(), 2u);
    // The number is the mission's position counted from 1, so index 0 gives "1 Harbour".
    EXPECT_EQ(RowLabel("a", "Title")->text(), "1 Harbour");
    EXPECT_EQ(RowLabel("b", "Title")->text(), "2 Dock");
    EXPECT_EQ(RowLabel("b", "Text")->text(), "Win 2 games in multiplayer to continue the story!");
    EXPECT_TRUE(RowLabel("a", "Badge/Pass")->gameObject()->activeSelf());
    EXPECT_FALSE(RowLabel("b", "Badge/Pass")->gameObject()->activeSelf());
    EXPECT_TRUE(Row("a")->activeSelf() && Row("b")->activeSelf());
    EXPECT_GT(table->repositionCount(), layouts);
    // Addresses are compared: the row must refer to the controller's own mission, not to a copy
    // that would miss later progress.
    EXPECT_EQ(Row("b")->GetComponent<AchivementUIButton>()->storyAchivement,
              &QZStoryAchivementsController::instance()->achivements[1]);

    // The next showing reuses the rows and adds one per newly reached mission.
    Finish(1);
    // The layer is already active, so it has to go off first for the next call to count as a new
    // showing.
    layerObject->SetActive(false);
    layerObject->SetActive(true);
    EXPECT_EQ(table->gameObject()->ChildCount(), 3u);
    EXPECT_EQ(RowLabel("c", "Title")->text(), "3 Park");
    EXPECT_TRUE(RowLabel("b", "Badge/Pass")->gameObject()->activeSelf());
    EXPECT_FALSE(RowLabel("c", "Badge/Pass")->gameObject()->activeSelf());
    // Equal to the number of children, so the second showing did not register the old rows twice.
    EXPECT_EQ(layer->buttons.size(), 3u);
}

}  // namespace
