#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "profile/CareerResultDisplay.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Panel;
class SceneObject;
class Sprite;
class Widget;
}  // namespace engine
class MatchController;

// The result dialog of a career match, won or lost: it slides in, then reveals the comment, the stars of
// the match and the prizes (new stars, then coins) one after another; its continue button, and the back
// key, return to the menu scene. The slide-in and the stars' appearance run on unscaled time, the comment,
// the prizes and the waits between the steps on game time. It is a layer of the scene's screen stack while
// it shows.
class CareerWinDialog : public UILayer {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> subtitleLabel;
    engine::Ref<engine::Label> textLabel;
    engine::Ref<engine::Label> coinsLabel;
    engine::Ref<engine::Label> starsLabel;
    // Shown for three stars or more.
    engine::Ref<engine::Label> dominatedLabel;
    engine::Ref<engine::Panel> panel;
    std::vector<engine::Ref<engine::Sprite>> stars;
    std::vector<engine::Ref<engine::SceneObject>> objectsToHideWhenVisible;
    float starAppearDuration = 0.2f;
    float starStartScale = 1.2f;
    float starDelayBetween = 0.5f;
    engine::Vector3 initialPanelOffset;
    float slideInDuration = 0.3f;
    float initialScale = 1;
    float initialAlpha = 0;
    float prizeAppearDuration = 0.2f;
    float prizeStartScale = 1.2f;
    float prizeDelayBetween = 0.5f;
    float textAppearDuration = 0.2f;
    float textStartScale = 1.2f;
    // Evaluated on 0..1 and not clamped.
    engine::AnimationCurve easeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // The first call hides the dialog; later calls do nothing.
    void Init();
    void Show(const std::string& title, const std::string& subtitle, const std::string& text, int activeStars,
              int coins, int newStars);
    // The style "Star.Active" or "Star.NotActive" when the star carries a style, else white or black.
    static void SetStarActive(engine::Sprite* star, bool active);
    // Returns to the menu; later taps change nothing.
    void OnContinue();
    // The show sequence is still going.
    bool IsAnimating() const;

    void OnBackPressed() override { OnContinue(); }

protected:
    void Awake() override { Init(); }

private:
    engine::Routine ShowRoutine(int activeStars, int coins, int newStars);
    engine::Routine SlideIn();
    engine::Routine ShowText(engine::Ref<engine::Label> label, float startScale, float duration);
    engine::Routine ShowPrize(engine::Ref<engine::Label> label, int amount, float startScale, float duration);
    engine::Routine ShowStars(int activeStars);
    engine::Routine ShowStar(engine::Ref<engine::Widget> widget);
    // Shows the widget and grows it in from the start scale and alpha 0 to scale 1 and alpha 1, on game or
    // unscaled time; `step` (when given) hears the progress each frame and 1 at the end.
    engine::Routine Appearance(engine::Ref<engine::Widget> widget, float startScale, float duration,
                               bool unscaled, std::function<void(float)> step);

    bool initialized_ = false;
    engine::RoutineHandle show_ = 0;
    bool continued_ = false;
};

// How a career match's result shows in the match scene: the match's career dialog opens over it and the
// match's pause button goes away.
class CareerWinDialogDisplay final : public CareerResultDisplay {
public:
    // A match without the dialog goes back to the menu at once: nothing would ever leave it otherwise.
    void Show(MatchController& match, const CareerResult& result) override;
};
