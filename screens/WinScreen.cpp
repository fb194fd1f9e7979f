/*
 * Runs the result screen from one Show call to the callback that reports the player's choice. Show
 * stores the arguments, sets up the bars, starts a coroutine and pushes the screen; OnEnable reads
 * the stored arguments to bring up the court behind it. Update steps the coroutine until it
 * reveals the end controls, and CompleteGame hides the court and the screen before it calls back.
 */
#include "screens/WinScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "match/CameraBehaviour.h"
#include "match/GameMechanicsUI.h"
#include "online/screens/PotDisplay.h"
#include "screens/TopPanel.h"
#include "screens/WinScreenPlayerDisplay.h"
#include "ui/BackgroundContainer.h"
#include "ui/EnumeratorsList.h"
#include "ui/NavigationManager.h"

void WinScreen::InitArgs::IncludeWinnings(const GameArguments::Winnings* winnings) {
    if (!winnings) return;
    prize = winnings->prize;
    showNextMatchButtons = winnings->showNextMatch;
}

void WinScreen::Show(InitArgs args) {
    // Stored before the push, because OnEnable takes the court from initArgs.
    initArgs = std::move(args);
    shown_ = true;
    Init();
    NavigationManager* nav = NavigationManager::instance.get();
    if (!nav) {
        engine::Log::Error("WinScreen: no screen stack in the scene");
        return;
    }
    nav->Push(this, true);
}

void WinScreen::Init() {
    if (PotDisplay* pot = prizePot.get()) pot->Hide();
    const size_t players = initArgs.players.size();
    for (size_t i = 0; i < bars.size(); ++i) {
        WinScreenPlayerDisplay* bar = bars[i].get();
        if (!bar) continue;
        if (i < players) {
            const auto& profile = initArgs.players[i].profile;
            // ShowProfile reads the profile during the call and does not keep the pointer, so
            // pointing into initArgs is enough.
            bar->ShowProfile(profile ? &*profile : nullptr);
        }
        bar->gameObject()->SetActive(i < players);
    }
    // A new showing drops the previous one's routine.
    action = AnimateIn();
    // Stepped at once rather than at the next Update: the routine's first step hides the end
    // controls that an earlier showing may have left visible.
    QZ::UpdateEnumerator(action);
}

void WinScreen::Update() {
    UILayer::Update();
    QZ::UpdateEnumerator(action);
}

void WinScreen::ShowEndControls() {
    if (initArgs.showNextMatchButtons) {
        for (const auto& button : buttonsTransform) QZ::Show(button);
    } else {
        QZ::Show(clickTransform);
    }
}

engine::Routine WinScreen::AnimateIn() {
    QZ::Hide(clickTransform);
    for (const auto& button : buttonsTransform) QZ::Hide(button);
    // A winner outside the players or the bars is not read: the match shows as one without a winner.
    const int shownBars = static_cast<int>(std::min(bars.size(), initArgs.players.size()));
    engine::Ref<WinScreenPlayerDisplay> winner =
        initArgs.hasWinner && initArgs.winnerIndex >= 0 && initArgs.winnerIndex < shownBars
            ? bars[static_cast<size_t>(initArgs.winnerIndex)].get()
            : nullptr;

    // Counting starts with the current frame. At 0.2 s a frame `elapsed` goes 0.2, 0.4, 0.6, so
    // the pause yields twice.
    float elapsed = engine::Time::DeltaTime();
    while (elapsed <= kPause) {
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
    if (!winner) {
        ShowEndControls();
        co_return;
    }

    EnumeratorsList animations;
    for (const auto& ref : bars)
        if (WinScreenPlayerDisplay* bar = ref.get())
            animations.Add(bar == winner.get() ? bar->ShowAsWinner() : bar->ShowAsLost(), 0);
    if (PotDisplay* pot = prizePot.get(); pot && initArgs.prize.cost > 0) {
        // The prize is sent to the part of the bar that is being scaled, or to the bar itself when
        // it has no scaler.
        engine::SceneObject* scaler = winner->scalerContainer.get();
        animations.Add(pot->ShowGivePrizeAnimation(initArgs.prize.cost,
                                                   scaler ? &scaler->transform() : &winner->transform()),
                       0);
    }
    while (animations.Update()) co_yield nullptr;
    ShowEndControls();
}

void WinScreen::CompleteGame(bool nextMatch) {
    if (!shown_) return;
    // The court is looked up through the screen stack, so it is hidden here even when initArgs.ui
    // was not set.
    if (NavigationManager* nav = NavigationManager::instance.get())
        if (auto* court = nav->GetObject<GameMechanicsUI>()) court->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    // A copy: the callback may show the screen again with new arguments.
    auto onComplete = initArgs.onComplete;
    // Runs last, after the screen is switched off, so that a callback which shows the screen again
    // is not undone by this method.
    if (onComplete) onComplete(nextMatch);
}

void WinScreen::OnEnable() {
    TopPanel::Hide();
    GameMechanicsUI* court = initArgs.ui.get();
    // Without a court the background stays, since there is nothing to show in its place.
    if (!court) return;
    BackgroundContainer::Hide();
    court->Show();
    court->HideGameControls();
    if (CameraBehaviour* camera = court->mainCamera.get()) camera->StopFollowingAndReset();
}

void WinScreen::OnDisable() {
    BackgroundContainer::Show();
    if (GameMechanicsUI* court = initArgs.ui.get()) court->gameObject()->SetActive(false);
}
