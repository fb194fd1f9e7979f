/*
 * Checks that debug-only panels follow the configuration's debug flag, and that the click helpers
 * log what they should without leaking the token. Each test installs its configuration before the
 * action that reads it, since the order decides what the widget sees.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"
#include "ui/DebugWidgets.h"

using engine::SceneObject;

namespace {

class DebugWidgetsTest : public testsupport::EngineTest {
protected:
    static SceneObject* PanelWithChild(bool active) {
        SceneObject* panel = SceneObject::Create("Cheats");
        SceneObject::Create("AddCoins", panel);
        // Set before the component is added, so DebugOnlyActive is met with the panel both active
        // and inactive.
        panel->SetActive(active);
        panel->AddComponent<DebugOnlyActive>();
        return panel;
    }
};

TEST_F(DebugWidgetsTest, DebugOnlyObjectsShowOnlyWithTheDebugFlagDecidedOnce) {
    testsupport::UseConfig([](ConfigBase& c) { c.debug = false; });
    for (bool sceneActive : {true, false}) {
        SceneObject* panel = PanelWithChild(sceneActive);
        EXPECT_FALSE(panel->activeSelf());
        // The child is never switched off itself; it is hidden through its parent.
        EXPECT_FALSE(panel->GetChild(0)->activeInHierarchy());
    }

    testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
    SceneObject* shown = PanelWithChild(true);
    EXPECT_TRUE(shown->GetChild(0)->activeInHierarchy());
    // The flag goes off after the panel was decided on, and a further frame must not hide it.
    testsupport::UseConfig([](ConfigBase& c) { c.debug = false; });
    engine::Engine::Step(0.1f);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(DebugWidgetsTest, ClicksLogTheObjectAndWhetherATokenExistsNeverTheToken) {
    engine::Log::Capture log;
    SceneObject::Create("PlayButton")->AddComponent<ButtonClickTest>()->OnClick();
    EXPECT_TRUE(log.Contains("PlayButton"));

    auto* token = SceneObject::Create("Token")->AddComponent<ShowAccessToken>();
    testsupport::UseConfig([](ConfigBase& c) { c.facebookTestAccessToken = ""; });
    token->OnClick();
    EXPECT_TRUE(log.Contains("AT: False"));
    testsupport::UseConfig([](ConfigBase& c) { c.facebookTestAccessToken = "EAAB-secret"; });
    token->OnClick();
    EXPECT_TRUE(log.Contains("AT: True"));
    // A part of the token is enough to fail: the search covers substrings, so a shortened token in
    // the log is caught too.
    EXPECT_FALSE(log.ContainsSubstring("EAAB"));
}

}  // namespace
