#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// A win dialog with a career and a league variant: a star row, the experience counted up and then
// alternating with a leaderboard prompt, the country points and a share button. Nothing in the game opens
// it; a scene shows it and binds its buttons.
class UIWinDialog : public engine::Component {
public:
    using WinDialogDelegate = std::function<void()>;

    engine::Ref<engine::SceneObject> dialog;
    engine::Ref<engine::SceneObject> winDialogCareer;
    engine::Ref<engine::SceneObject> winDialogLeague;
    std::vector<engine::Ref<engine::Sprite>> stars;
    engine::Ref<engine::Label> dominate;
    engine::Ref<engine::Label> leadScore;
    engine::Ref<engine::Label> leadMessage;
    engine::Ref<engine::Label> countryPoints;
    engine::Ref<engine::SceneObject> countryPointsPanel;
    engine::Ref<engine::SceneObject> shareButton;
    engine::Ref<engine::Label> shareLabel;
    int startScore = 0;
    int endScore = 0;
    // The count-up's clock; a new count-up goes on from where the last one stopped.
    float time = 0;
    float duration = 0;
    bool animateScoreActive = false;
    engine::Ref<engine::Label> fadeOutLabel;
    engine::Ref<engine::Label> fadeInLabel;
    bool activateCrossFadeLabels = false;
    float crossTime = 0;
    float crossFadeDuration = 0;
    float crossInitialDelay = 0;
    float crossDelay = 0;
    WinDialogDelegate onOk;
    std::string shareTitle;
    std::string shareSubtitle;
    std::string shareText;
    bool shareIsGroupPassed = false;

    // Shows the dialog with only the given variant active.
    void Show(const engine::SceneObject* variant);
    void HideShareButton();
    // Only where sharing is available; the caption is one of a few, at random.
    void ShowShareButton(const std::string& title, const std::string& subtitle, const std::string& text,
                         bool groupPassed);
    // Hidden for 0 or less.
    void ShowCountryScore(int points);
    // Counts the experience up from `from` to `to` over `duration`, starting after `delay`.
    void animateScore(int from, int to, float duration, float delay);
    engine::Routine ShowStars(int count);
    void OnShare();
    void OnOk();
    void OnLeaderboard() {}

protected:
    void Update() override;

private:
    engine::Routine StartCountUp(float delay);
    void StartCrossFade();
    void CrossFade();
};
