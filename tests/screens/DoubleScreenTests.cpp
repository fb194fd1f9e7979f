// The split-screen bench's panels: each content goes under its panel, fitted and shown, and the bench
// goes on the screen stack; each of its matches gets a game screen and a court of its own.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/CameraBehaviour.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "screens/DoubleScreen.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/InputControl.h"

namespace {

using engine::SceneObject;

// Parents the new object under the given one and gives it a widget of a known size, so that a
// later change of parent or size can be traced to the code under test.
SceneObject* WidgetObject(const std::string& name, SceneObject* parent, int w, int h) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::Widget>()->SetDimensions(w, h);
    return object;
}

TEST(DoubleScreenTest, ShowPutsEachContentInItsPanelAndPushesTheBench) {
    engine::Engine::Reset();
    uitest::NavigationScene scene;
    scene.Build();
    SceneObject* benchObject = SceneObject::Create("DoubleScreen", scene.root);
    // The bench starts inactive and gets its panels while inactive, so the closing check that it
    // is active can pass only if Show brought it up.
    benchObject->SetActive(false);
    auto* bench = benchObject->AddComponent<DoubleScreen>();
    SceneObject* upper = WidgetObject("Upper", benchObject, 800, 300);
    // The upper panel gets an offset and a Top pivot, so the checks below can tell copying the
    // pivot from leaving the content as it was, and local position from world position.
    upper->transform().SetLocalPosition({0, 150, 0});
    upper->GetComponent<engine::Widget>()->SetPivot(engine::Widget::Pivot::Top);
    bench->screen1 = upper;
    bench->screen2 = WidgetObject("Lower", benchObject, 800, 300);

    SceneObject* first = WidgetObject("gs0", scene.root, 100, 100);
    // The content starts away from the origin, at 100 by 100 and inactive. Ending at local x and y
    // 0, 800 by 300 and active therefore needs a move, a fit and an activation.
    first->transform().SetLocalPosition({40, 40, 0});
    first->SetActive(false);
    SceneObject* second = WidgetObject("gs1", scene.root, 100, 100);
    second->SetActive(false);
    bench->Show(first, second);

    EXPECT_EQ(first->parent(), upper);
    EXPECT_EQ(second->parent(), bench->screen2.get());
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(second->activeInHierarchy());
    auto* fitted = first->GetComponent<engine::Widget>();
    EXPECT_EQ(fitted->width(), 800);
    EXPECT_EQ(fitted->height(), 300);
    EXPECT_EQ(fitted->pivot(), engine::Widget::Pivot::Top);
    EXPECT_EQ(first->transform().localPosition().x, 0);
    EXPECT_EQ(first->transform().localPosition().y, 0);
    EXPECT_EQ(scene.nav->TopLayer(), benchObject);
    EXPECT_TRUE(benchObject->activeInHierarchy());

    // A missing panel or content changes nothing.
    SceneObject* loose = WidgetObject("loose", scene.root, 10, 10);
    // Each call leaves out one of the two arguments. The object that is given must stay under its
    // old parent, so a null on either side has to be caught before any reparenting.
    DoubleScreen::SetContent(nullptr, loose);
    DoubleScreen::SetContent(upper, nullptr);
    EXPECT_EQ(loose->parent(), scene.root);
    engine::Engine::Reset();
}

TEST(DoubleScreenTest, EachMatchPlaysOnAGameScreenAndCourtOfItsOwn) {
    uitest::ResetWorld();
    uitest::NavigationScene scene;
    scene.Build();
    SceneObject* screens = SceneObject::Create("Screens", scene.root);
    SceneObject* registered = SceneObject::Create("GameScreen", screens);
    // The registered screen is kept inactive, and the copies are expected to be inactive as well
    // until something shows them.
    registered->SetActive(false);
    registered->AddComponent<GameScreen>();
    scene.nav->objects.push_back(ScreenObject{engine::Ref<SceneObject>(registered), false});

    // One match and what is expected of it: the names of its screen and court, the court's world
    // x, and the part of the display its camera draws to.
    struct Case {
        int index;
        const char* screen;
        const char* court;
        float x;
        engine::Rect viewport;
    };
    // Keeps both sets of arguments alive past the loop, so that the objects of the two matches can
    // be compared with each other afterwards.
    std::vector<std::shared_ptr<GameArguments>> made;
    for (const Case& c :
         {Case{0, "gs0", "ui0", 0, {0, 0.5f, 1, 0.5f}}, Case{1, "gs1", "ui1", 100, {0, 0, 1, 0.5f}}}) {
        SCOPED_TRACE(c.index);
        std::shared_ptr<GameArguments> ga = DoubleScreen::CreateGameArguments(c.index);
        made.push_back(ga);
        GameScreen* screen = ga->gameScreen.get();
        GameMechanicsUI* ui = ga->ui.get();
        // Stops the test here when either part is absent, because the lines below dereference both
        // pointers.
        ASSERT_TRUE(screen && ui);
        EXPECT_EQ(screen->gameObject()->name(), c.screen);
        EXPECT_EQ(screen->gameObject()->parent(), screens);
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        // The screen's parts are its own, not the registered screen's.
        ASSERT_TRUE(screen->inputControl);
        // The input control has to hang under this match's own screen. A reference still pointing
        // into the registered screen would have another parent.
        EXPECT_EQ(screen->inputControl->gameObject()->parent(), screen->gameObject());
        EXPECT_EQ(screen->playerDisplays.size(), 2u);
        EXPECT_EQ(ui->gameObject()->name(), c.court);
        EXPECT_EQ(ga->worldOffset.x, c.x);
        EXPECT_EQ(ga->worldOffset.y, 0);
        EXPECT_EQ(ga->worldOffset.z, 0);
        // A camera, an arrow and a marker of its own, standing on its court once it wakes.
        CameraBehaviour* camera = ui->mainCamera.get();
        ASSERT_TRUE(camera && camera->MyCamera && ui->arrow && ui->areaMarker);
        EXPECT_EQ(camera->gameObject()->parent(), ui->gameObject());
        EXPECT_EQ(ui->arrow->gameObject()->parent(), ui->gameObject());
        EXPECT_EQ(ui->areaMarker->gameObject()->parent(), ui->gameObject());
        // The viewports split the display in halves: match 0 has y from 0.5 to 1 and match 1 has y
        // from 0 to 0.5, so together they fill the height without overlapping.
        EXPECT_EQ(camera->MyCamera->rect(), c.viewport);
        // The positions are read only after Show, since the parts take their place on the court
        // when it wakes. For match 1 each of them must then stand at x 100.
        ui->Show();
        EXPECT_FLOAT_EQ(camera->transform().position().x, c.x);
        EXPECT_FLOAT_EQ(ui->arrow->transform().position().x, c.x);
        EXPECT_FLOAT_EQ(ui->areaMarker->transform().position().x, c.x);
        // The ball in hand waits on this court.
        EXPECT_NEAR(ui->initialBallPosition().x, c.x, 1e-3);
    }
    // Names and positions could match even if the two courts shared a camera or an arrow, so the
    // pointers themselves are compared.
    EXPECT_NE(made[0]->ui->mainCamera.get(), made[1]->ui->mainCamera.get());
    EXPECT_NE(made[0]->ui->arrow.get(), made[1]->ui->arrow.get());
    // The scene's own camera stays the main one.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    uitest::ResetWorld();
}

}  // namespace
