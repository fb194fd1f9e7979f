// The split-screen bench's panels: each content goes under its panel, fitted and shown, and the bench
// goes on the screen stack.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"
#include "screens/DoubleScreen.h"
#include "tests/ui/NavigationTestSupport.h"

namespace {

using engine::SceneObject;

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
    benchObject->SetActive(false);
    auto* bench = benchObject->AddComponent<DoubleScreen>();
    SceneObject* upper = WidgetObject("Upper", benchObject, 800, 300);
    upper->transform().SetLocalPosition({0, 150, 0});
    upper->GetComponent<engine::Widget>()->SetPivot(engine::Widget::Pivot::Top);
    bench->screen1 = upper;
    bench->screen2 = WidgetObject("Lower", benchObject, 800, 300);

    SceneObject* first = WidgetObject("gs0", scene.root, 100, 100);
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
    DoubleScreen::SetContent(nullptr, loose);
    DoubleScreen::SetContent(upper, nullptr);
    EXPECT_EQ(loose->parent(), scene.root);
    engine::Engine::Reset();
}

}  // namespace
