#include "match/MatchUI.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "match/MatchController.h"

namespace {
// Fade-in and hold, then fade-out.
constexpr float kTextShown = 1.7f;
constexpr float kTextFade = 0.2f;
}  // namespace

void MatchUI::Init(MatchController& controller, engine::Color, engine::Color, int) {
    match = &controller;
}

void MatchUI::SetActivePlayer(int) {}

void MatchUI::SetBallsCount(int, int) {}

void MatchUI::ResetBalls() {}

void MatchUI::SetScores(int, int, int) {}

void MatchUI::showText(const std::string& text, OnFinishDelegate onDone) {
    StartRoutine(ShowText(text, std::move(onDone)));
}

engine::Routine MatchUI::ShowText(std::string text, OnFinishDelegate onDone) {
    if (engine::SceneObject* panel = messagePanel.get()) {
        panel->SetActive(true);
        panel->transform().SetLocalScale({1, 1, 1});
    }
    if (engine::Label* label = messageLabel.get()) label->SetText(text);
    co_yield engine::WaitForSeconds{kTextShown};
    co_yield engine::WaitForSeconds{kTextFade};
    // The panel stays active at zero scale between texts.
    if (engine::SceneObject* panel = messagePanel.get()) panel->transform().SetLocalScale({0, 0, 1});
    if (onDone) onDone();
}
