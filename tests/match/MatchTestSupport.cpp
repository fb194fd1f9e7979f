/*
 * Drives a real match scene frame by frame for the tests, with synthetic touches in place of a
 * player. Loading hands the settings over first and then opens the scene; from there every helper
 * advances time through Step, which also samples the message panel, so a text is recorded only if
 * it is showing at the end of a frame. The throwing helpers wait on the players' inThrow flags,
 * ask TouchAim for a finger position and play it as a press and a lift. Scene objects are looked
 * up afresh on each call, because loading another scene replaces them.
 */
#include "tests/match/MatchTestSupport.h"

#include "app/Boot.h"
#include "app/MatchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "match/BallBase.h"
#include "match/BallPrefabs.h"
#include "match/CareerWinDialog.h"
#include "match/HumanPlayer.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "match/TouchAim.h"

namespace matchtest {

void MatchSceneTest::SetUp() {
    // The reset comes first, so that the configuration, services and scenes set up below land in a
    // fresh engine. The fixed seed makes random draws repeat from run to run.
    engine::Engine::Reset();
    testsupport::UseConfig(
        [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
    app::InstallServices();
    app::RegisterScenes();
    engine::Random::Seed(7);
}

void MatchSceneTest::TearDown() {
    engine::Engine::Reset();
}

Settings MatchSceneTest::MakeSettings(GameMode mode, int pointsToWin) {
    Settings settings = MatchController::MatchParameters::CreateDefault();
    settings->gameMode = mode;
    settings->numPointsToWin = pointsToWin;
    return settings;
}

MatchController& MatchSceneTest::Load(Settings settings) {
    MatchController::SetInitParameters(std::move(settings));
    engine::SceneManager::LoadScene("MatchScene");
    MatchController* loaded = controller();
    EXPECT_TRUE(loaded);
    return *loaded;
}

MatchController* MatchSceneTest::controller() const {
    engine::SceneObject* object = engine::SceneObject::Find("MatchController");
    return object ? object->GetComponent<MatchController>() : nullptr;
}

HumanPlayer* MatchSceneTest::human(int tag) const {
    MatchController* match = controller();
    return match ? dynamic_cast<HumanPlayer*>(match->Player(tag)) : nullptr;
}

MatchUI* MatchSceneTest::hud() const {
    MatchController* match = controller();
    return match ? match->ui.get() : nullptr;
}

bool MatchSceneTest::InMatchScene() const {
    return engine::SceneManager::ActiveSceneName() == "MatchScene";
}

// Records a text when the panel goes from hidden to shown, or when the label changes while it
// stays shown. "4 : 0" held for ten frames is one entry; hidden for a sampled frame and shown
// again, it is two. The empty check guards back(), since tests clear the list between matches.
void MatchSceneTest::RecordText() {
    MatchUI* ui = hud();
    if (!ui || !ui->messagePanel || !ui->messageLabel) return;
    bool shown = ui->messagePanel->transform().localScale().x > 0;
    if (shown && (!textShown_ || texts.empty() || texts.back() != ui->messageLabel->text()))
        texts.push_back(ui->messageLabel->text());
    textShown_ = shown;
}

void MatchSceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Step(kFrame);
        RecordText();
    }
}

bool MatchSceneTest::StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        Step();
    }
    // Catches a condition that the last frame made true.
    return done();
}

bool MatchSceneTest::ThrowByTouch(int tag, engine::Vector3 target) {
    if (!StepUntil([&] { return human(tag) && human(tag)->inThrow; }, 30)) return false;
    HumanPlayer* player = human(tag);
    std::optional<engine::Vector2> finger = TouchAim::FingerFor(*player, target);
    if (!finger) return false;
    TouchAim::Press(*hud(), *finger);
    // The press needs a frame of its own before the lift.
    Step();
    TouchAim::Lift(*finger);
    Step();
    return !player->inThrow;
}

// The limit counts passes of the loop, not frames: a pass with a throw runs an extra frame between
// press and lift that t leaves out. Running out of time gives false, as does a target no finger
// position reaches.
bool MatchSceneTest::PlayByTouch(const std::function<engine::Vector3(const HumanPlayer&)>& aim, float seconds,
                                 bool toResult) {
    for (float t = 0; t < seconds && InMatchScene(); t += kFrame) {
        if (engine::SceneObject* prompt = ContinuePrompt()) {
            if (toResult) return true;
            engine::InputCamera::Tap(prompt);
        }
        for (int tag : {0, 1}) {
            HumanPlayer* player = human(tag);
            if (!player || !player->inThrow) continue;
            std::optional<engine::Vector2> finger = TouchAim::FingerFor(*player, aim(*player));
            if (!finger) return false;
            TouchAim::Press(*hud(), *finger);
            Step();
            TouchAim::Lift(*finger);
        }
        Step();
    }
    return !InMatchScene();
}

engine::SceneObject* MatchSceneTest::ContinuePrompt() const {
    const MatchUI* ui = hud();
    if (!ui) return nullptr;
    const MultiplayerGameDone* screen = ui->gameDone.get();
    engine::SceneObject* prompt = screen ? screen->touchToContinue.get() : nullptr;
    if (prompt && prompt->activeInHierarchy()) return prompt;
    const CareerWinDialog* dialog = ui->careerWinDialog.get();
    // The dialog counts only once its animation is over, so a tap cannot come early.
    if (!dialog || !dialog->gameObject()->activeInHierarchy() || dialog->IsAnimating()) return nullptr;
    return dialog->gameObject()->FindChild("Panel/Continue");
}

BallBase* MatchSceneTest::Place(bool jack, engine::Vector3 at, int tag, bool active) {
    auto* ball = (jack ? BallPrefabs::Jack() : BallPrefabs::Ball()).Instantiate()->GetComponent<BallBase>();
    ball->ResetPositionTo(at);
    ball->SetPlayerTag(tag);
    ball->gameObject()->SetActive(active);
    return ball;
}

}  // namespace matchtest
