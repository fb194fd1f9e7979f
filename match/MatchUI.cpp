/*
 * Passes the events of a classic match on to its on-screen objects: score boards, centre text,
 * dialogs, message bubbles and the result screen. The setters reach a score board through Board or
 * ForEachBoard, which leave out a missing one, so a scene with fewer boards simply shows less. The
 * centre text runs as a routine over several frames, while Update handles the back key, the
 * one-shot tap and the progress clock. Init stores the controller that the pause checks ask;
 * without one the match counts as not won.
 */
#include "match/MatchUI.h"

#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "match/DisconnectMessageController.h"
#include "match/MatchController.h"
#include "match/MessageMenu.h"
#include "match/MultiplayerGameDone.h"
#include "match/UIPlayerScoreBoard.h"
#include "match/WinDialogUI.h"
#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"
#include "ui/MessageDisplay.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

using engine::SceneObject;
using engine::Vector3;

namespace {
// Seconds for the fade-in and again for the fade-out. The fade-in is part of kTextShown, so a text
// stands at full strength for 1.7 - 0.2 = 1.5 s.
constexpr float kTextFade = 0.2f;
// The fade-in and the hold.
constexpr float kTextShown = 1.7f;
constexpr float kTextBackgroundAlpha = 0.2f;
// The text starts three times as wide as normal and narrows to its own size while it fades in.
constexpr Vector3 kTextEntryScale{3, 1, 1};
constexpr Vector3 kTextExitScale{0, 0, 1};

// Turns an empty reference into a null object for the tween calls instead of dereferencing it.
template <class C>
SceneObject* ObjectOf(const engine::Ref<C>& component) {
    return component ? component->gameObject() : nullptr;
}

void Say(const engine::Ref<MessageDisplay>& bubble, const std::string& text) {
    if (bubble) bubble->TweenMessage(text);
}
}  // namespace

// ---- set-up -------------------------------------------------------------------------------------------

UIPlayerScoreBoard* MatchUI::Board(int pair, int player) const {
    // The signs are checked before the casts, since a negative index cast to size_t would become a
    // huge one. A player of -1 therefore yields null.
    if (pair < 0 || pair >= static_cast<int>(scoreBoards.size()) || player < 0) return nullptr;
    const auto& boards = scoreBoards[static_cast<size_t>(pair)].scoreBoards;
    return player < static_cast<int>(boards.size()) ? boards[static_cast<size_t>(player)].get() : nullptr;
}

// Visits the player's board in each pair and skips a pair that lacks it. With two pairs and player
// 1 it calls fn on Board(0, 1), then on Board(1, 1).
template <class Fn>
void MatchUI::ForEachBoard(int player, Fn&& fn) const {
    for (int pair = 0; pair < static_cast<int>(scoreBoards.size()); ++pair)
        if (UIPlayerScoreBoard* board = Board(pair, player)) fn(*board);
}

void MatchUI::Init(MatchController& controller, engine::Color player1, engine::Color player2,
                   int pointsToWin) {
    match = &controller;
    auto parameters = MatchController::InitParameters();
    const BocceShopConfig* shop = BocceShopConfig::instance();
    ForEachBoard(0, [&](UIPlayerScoreBoard& board) {
        board.SetPointsToWin(pointsToWin);
        board.SetNameAndFlag(parameters->player1Name, parameters->player1Flag);
        board.SetColour(player1);
        // Player 1 shows the ball in use from the shop; without a shop configuration the board is
        // handed null.
        board.SetBocce(shop ? shop->GetUsedBocce() : nullptr);
    });
    ForEachBoard(1, [&](UIPlayerScoreBoard& board) {
        board.SetPointsToWin(pointsToWin);
        board.SetNameAndFlag(parameters->player2Name, parameters->player2Flag);
        board.SetColour(player2);
        // Player 2 starts with the default ball, which SetOpponentBocce can replace on each pair
        // later.
        board.SetBocce(shop ? shop->GetDefaultBocce() : nullptr);
    });
}

void MatchUI::SetOpponentBocce(const BocceShopConfig::BocceConfig* ball) {
    ForEachBoard(1, [ball](UIPlayerScoreBoard& board) { board.SetBocce(ball); });
}

void MatchUI::OnEnable() {
    auto parameters = MatchController::InitParameters();
    // The message button and the level badges belong to the legacy online match.
    bool online = parameters->gameMode == MatchController::GameMode::GameModeMultiplayer;
    UITools::SetActive(opponentMessageButton.get(), online);
    UITools::SetActive(playerStar.get(), online);
    UITools::SetActive(opponentStar.get(), online);
    if (!online) return;
    // A menu state left from an earlier enabling would send the first back key to OnMessagesClosed
    // instead of the pause dialog.
    msgMenuOpen = false;
    if (playerStarLabel) playerStarLabel->SetText(std::to_string(QZPlayerSettings::instance().Level()));
    if (opponentStarLabel)
        opponentStarLabel->SetText(std::to_string(parameters->multiplayerParams.opponentLevel));
}

// ---- turns, balls and scores --------------------------------------------------------------------------

void MatchUI::SetActivePlayer(int player) {
    // Both boards are set on each call, so the previous player's board goes inactive in the same
    // step. A tag other than 0 or 1 leaves both inactive.
    for (int tag : {0, 1})
        if (UIPlayerScoreBoard* board = Board(0, tag)) board->SetActive(tag == player);
}

void MatchUI::SetBallsCount(int player, int icon) {
    ForEachBoard(player, [icon](UIPlayerScoreBoard& board) { board.RemoveBall(icon); });
}

void MatchUI::ResetBalls() {
    for (int tag : {0, 1}) ForEachBoard(tag, [](UIPlayerScoreBoard& board) { board.ResetBalls(); });
}

void MatchUI::SetScores(int player, int score, int pending) {
    ForEachBoard(player, [score, pending](UIPlayerScoreBoard& board) { board.SetScore(score, pending); });
}

void MatchUI::SetTimer(float secondsLeft, float turnLength, int player) {
    if (UIPlayerScoreBoard* board = Board(0, player)) board->SetTime(secondsLeft, turnLength);
}

void MatchUI::stopTimer(int player) {
    if (UIPlayerScoreBoard* board = Board(0, player)) board->HideTime();
}

// ---- centre text --------------------------------------------------------------------------------------

void MatchUI::showText(const std::string& text, OnFinishDelegate onDone) {
    StartRoutine(ShowText(text, std::move(onDone)));
}

// Starts the fade-in and waits 1.7 s, starts the fade-out and waits 0.2 s, then fixes the final
// scale and calls onDone. Text and callback are taken by value because the routine goes on after
// showText has returned, when references to the caller's arguments could dangle.
engine::Routine MatchUI::ShowText(std::string text, OnFinishDelegate onDone) {
    SceneObject* panel = messagePanel.get();
    UITools::SetActive(panel, true);
    if (engine::Label* label = messageLabel.get()) {
        label->SetText(text);
        label->SetAlpha(0);
    }
    // Alpha and scale go to their starting values before the tweens begin, because an earlier text
    // leaves the panel at zero scale.
    if (engine::Sprite* background = messageBck.get()) background->SetAlpha(0);
    if (panel) panel->transform().SetLocalScale(kTextEntryScale);
    engine::TweenAlpha::Begin(ObjectOf(messageBck), kTextFade, kTextBackgroundAlpha);
    engine::TweenAlpha::Begin(ObjectOf(messageLabel), kTextFade, 1);
    engine::TweenScale::Begin(panel, kTextFade, Vector3::one());
    co_yield engine::WaitForSeconds{kTextShown};
    engine::TweenAlpha::Begin(ObjectOf(messageBck), kTextFade, 0);
    engine::TweenAlpha::Begin(ObjectOf(messageLabel), kTextFade, 0);
    // The panel is fetched again after the wait, as the pointer taken before it may no longer be
    // valid.
    engine::TweenScale::Begin(messagePanel.get(), kTextFade, kTextExitScale);
    co_yield engine::WaitForSeconds{kTextFade};
    // The panel stays active at zero scale between texts.
    if (SceneObject* shown = messagePanel.get()) shown->transform().SetLocalScale(kTextExitScale);
    // Comes last, so a callback that shows the next text does so after this one has set its
    // closing scale.
    if (onDone) onDone();
}

// ---- pause --------------------------------------------------------------------------------------------

void MatchUI::SetPauseActive(bool active) {
    UITools::SetActive(pauseButton.get(), active);
}

bool MatchUI::IsMatchWon() const {
    const MatchController* controller = match.get();
    return controller && controller->isGameWon();
}

void MatchUI::showPauseMenu() {
    MatchController* controller = match.get();
    if (IsMatchWon() || (controller && controller->IsMultiplayerDisconnect())) return;
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) {
        // Pausing without a dialog to resume from would freeze the match for good.
        engine::Log::Error("No dialog in the scene for the pause menu");
        return;
    }
    onPause.Invoke();
    // The dialog's callback holds a reference and tests it, so an answer that finds no HUD does
    // nothing.
    engine::Ref<MatchUI> self(this);
    dialog->ShowYesNo("Paused", "Resume Game?", "Resume", "Menu\n(Forfeit Game)",
                      UIDialog::Callback([self](bool yes) {
                          if (MatchUI* hud = self.get()) hud->OnPauseMenu(yes);
                      }));
}

// On a forfeit the controller is told before the pop. The pop and onResume follow for either
// answer, so whatever stopped on onPause is released even when the match is being left.
void MatchUI::OnPauseMenu(bool success) {
    if (!success)
        if (MatchController* controller = match.get()) controller->PlayerWantsToExit();
    if (NavigationManager* navigation = NavigationManager::instance.get()) navigation->Pop(true, true);
    onResume.Invoke();
}

// Restarts the clock that Update advances; a call during a running animation drops the time
// already counted.
void MatchUI::animateProgress(float duration, float startValue, float endValue) {
    progressTime = 0;
    progressDuration = duration;
    progressStartVal = startValue;
    progressEndVal = endValue;
    inProgressAnimation = true;
}

// Without a win dialog in the scene the call does nothing, and onDone is not called.
void MatchUI::showWinDialog(const std::string& text, int score, int coins, float levelBefore,
                            float levelAfter, std::function<void()> onDone) {
    if (WinDialogUI* dialog = winDialog.get())
        dialog->showWinDialog(text, score, coins, levelBefore, levelAfter, std::move(onDone));
}

// ---- the result screen's rematch controls -------------------------------------------------------------

void MatchUI::UpdateRematchButton(RematchStatus status) {
    if (MultiplayerGameDone* screen = gameDone.get()) screen->UpdateButtons(status);
}

void MatchUI::DisableRematchButtons() {
    if (MultiplayerGameDone* screen = gameDone.get()) screen->DisableButtons();
}

void MatchUI::DisableRematchOnly() {
    if (MultiplayerGameDone* screen = gameDone.get()) screen->DisableRematchOnly();
}

void MatchUI::RematchSent() {
    if (MultiplayerGameDone* screen = gameDone.get()) screen->RematchSent();
}

void MatchUI::Update() {
    // The back key counts only while the pause button is visible and the match is not won. With
    // the message menu open it closes that menu first, and only the next press opens the pause
    // dialog.
    bool back = engine::Input::GetKeyDown(engine::KeyCode::Escape) && pauseButton &&
                pauseButton->activeInHierarchy() && !IsMatchWon();
    if (back && !msgMenuOpen) {
        showPauseMenu();
    } else if (back) {
        OnMessagesClosed();
    }
    if (waitForMouseDown && engine::Input::GetMouseButtonDown(0)) {
        // The callback is copied before the call, so the function being run stays alive even if it
        // assigns onWaitForMouseDown itself.
        if (OnFinishDelegate callback = onWaitForMouseDown) callback();
        waitForMouseDown = false;
        onWaitForMouseDown = nullptr;
    }
    // The frame's time is added before the comparison, so a duration of 0 ends on the first frame.
    // With a duration of 1 s and frames of 0.25 s the flag drops on the fourth.
    if (inProgressAnimation) {
        progressTime += engine::Time::DeltaTime();
        if (progressTime >= progressDuration) inProgressAnimation = false;
    }
}

// ---- messages and the legacy online displays ----------------------------------------------------------

void MatchUI::MessageFromOpponent(const std::string& text) {
    Say(opponentDisplay, text);
}

void MatchUI::MessageToOpponent(const std::string& text) {
    // The flag separates the two kinds of message in the report: false during the match, true in
    // RematchMessageToOpponent.
    if (Analytics* analytics = Analytics::instance()) analytics->ReportMessageSent(text, false);
    Say(playerDisplay, text);
}

void MatchUI::RematchMessageFromOpponent(const std::string& text) {
    Say(rematchOpponentBubble, text);
}

void MatchUI::RematchMessageToOpponent(const std::string& text) {
    if (Analytics* analytics = Analytics::instance()) analytics->ReportMessageSent(text, true);
    Say(rematchPlayerBubble, text);
}

void MatchUI::OnMessagesOpen() {
    // Update reads this flag to choose what the back key does, so it is set even when the scene
    // has no menu object.
    msgMenuOpen = true;
    if (MessageMenu* menu = msgMenu.get()) menu->OnOpen();
}

void MatchUI::OnMessagesClosed() {
    msgMenuOpen = false;
    if (MessageMenu* menu = msgMenu.get()) menu->OnClose();
}

void MatchUI::MessageWasFavourited() {
    if (MessageMenu* menu = msgMenu.get()) menu->MessageWasFavourited();
}

// Activates the panel on each call, so the first countdown value also opens it;
// DeactivateDisconnect hides it again.
void MatchUI::UpdateDisconnect(float secondsLeft) {
    if (DisconnectMessageController* panel = disconnectMsg.get()) {
        panel->gameObject()->SetActive(true);
        panel->UpdateTimer(secondsLeft);
    }
}

void MatchUI::DeactivateDisconnect() {
    UITools::SetActive(disconnectMsg.get(), false);
}

void MatchUI::StartServer() {
    engine::Log::Info("Start Server button");
    if (onStartServer) onStartServer();
}

void MatchUI::StopServer() {
    engine::Log::Info("Stop Server button");
    if (onStopServer) onStopServer();
}
