/*
 * Runs a match from its arguments to its result. Init prepares players, court and container, then
 * starts the game; from then on LateUpdate steps the container. The end is settled through
 * onMatchEnd, either early by BookEnd or by EndGame itself, and the booking flags carry the early
 * result from one to the other. EndGame then hands over to the win screen, whose completion leads
 * to DoEndGameAndCleanup, or calls that cleanup directly.
 */
#include "match/GameScreen.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "foundation/QZ.h"
#include "match/BoccePlayer.h"
#include "match/ConnectingContainer.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreenMessage.h"
#include "match/GameScreenPlayerDisplay.h"
#include "match/IGameType.h"
#include "match/PlayerSet.h"
#include "online/RoomServer.h"
#include "online/screens/MultiplayerSelectLayer.h"
#include "profile/BocceShopConfig.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "screens/TopPanel.h"
#include "screens/UIBocceBall.h"
#include "screens/WinScreen.h"
#include "ui/BackgroundContainer.h"
#include "ui/NavigationManager.h"

namespace {
// Null without a shop config; callers pass the result to the player display as it is.
const BocceShopConfig::BocceConfig* BallOf(const GameScreen::BoccePlayer& player) {
    const BocceShopConfig* shop = BocceShopConfig::instance();
    return shop ? shop->GetBocceById(player.data.profile.BallName) : nullptr;
}
}  // namespace

engine::Color GameScreen::ColorFor(int playerIndex) {
    return playerIndex == 0 ? kLocalColor : kOtherColor;
}

void GameScreen::Show(std::shared_ptr<GameArguments> arguments, NavigationManager* navigation) {
    // Set before the push, so a callback that runs during it already finds the new match.
    ga = arguments;
    if (navigation) navigation->Push(gameObject(), false, true);
    Init(std::move(arguments));
}

void GameScreen::Init(std::shared_ptr<GameArguments> arguments) {
    ga = std::move(arguments);
    if (!ga) return;
    // The screen can be used for another match, so the end and the winnings of the previous one
    // must not carry over.
    endGameState.reset();
    started_ = endBooked_ = endPending_ = false;
    bookedWinnings_.reset();
    ga->gameScreen = this;
    if (ConnectingContainer* c = connecting.get()) c->HideAll();
    for (size_t i = 0; i < ga->players.size(); ++i) {
        BoccePlayer* player = ga->players[i].get();
        if (!player) continue;
        // The position in the list becomes the player's index, which later picks the color,
        // display and side message. Players beyond the last display still get theirs.
        player->data.playerIndex = static_cast<int>(i);
        player->data.color = ColorFor(static_cast<int>(i));
        if (i >= playerDisplays.size()) continue;
        if (GameScreenPlayerDisplay* display = playerDisplays[i].get()) {
            GameScreenPlayerDisplay::InitAruguments init;
            init.profile = player->data.profile;
            init.ballConfig = BallOf(*player);
            display->Init(init);
        }
    }
    // A court given in the arguments is kept; otherwise the navigation manager is asked for one.
    if (!ga->ui)
        if (NavigationManager* navigation = NavigationManager::instance.get())
            ga->ui = navigation->GetObject<GameMechanicsUI>();
    auto container = std::make_shared<OrvaneGames::Bocce::V2::GameContainer>();
    // The container holds the arguments strongly, so they refer back to it weakly; a strong
    // reference both ways would keep both alive forever. This screen is the owner.
    ga->gameContainer = container;
    gameContainer = container;
    if (GameMechanicsUI* ui = ga->ui.get()) {
        ui->Show();
        HideGameControls();
        // Balls left on the court are removed before the new arena is built.
        ui->DestroyAllBalls();
        ui->CreateArena(ga->arenaType, ga->worldOffset);
    } else {
        HideGameControls();
    }
    // The game type gets its arguments before container->Init, which calls its StartGame.
    if (ga->gameType) ga->gameType->Init(ga);
    BackgroundContainer::Hide();
    container->Init(ga);
    // StartGame has already run here and may have asked for the end. BookEnd then only marked it
    // as pending, so that onMatchStart comes before onMatchEnd; it is booked below once started_
    // is set.
    if (ga->onMatchStart) ga->onMatchStart(*ga);
    started_ = true;
    if (endPending_) BookEnd(*endGameState);
}

// Also works without a match or a court: the screen's own ball and messages are hidden regardless.
void GameScreen::HideGameControls() {
    if (UIBocceBall* ball = bottomBall.get()) ball->gameObject()->SetActive(false);
    if (GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr) ui->HideGameControls();
    for (const auto& message : messages)
        if (GameScreenMessage* m = message.get()) m->Hide();
    if (GameScreenCentralMessage* m = centralMessage.get()) m->Hide();
}

GameScreenMessage* GameScreen::MessageDisplay(const BoccePlayer* player) const {
    // No side messages, no message: the index is not wrapped into an empty list.
    if (messages.empty()) return nullptr;
    // With a single side message, player index 1 wraps to 0 and both players share it.
    const int index =
        QZ::WrappedIndex(player ? player->data.playerIndex : 0, static_cast<int>(messages.size()));
    return messages[static_cast<size_t>(index)].get();
}

GameScreenPlayerDisplay* GameScreen::GetPlayerDisplay(const BoccePlayer* player) const {
    const int index = player ? player->data.playerIndex : 0;
    // Unlike the side messages, displays are not wrapped: an index outside the list gives null, so
    // one player's data cannot land on the other's display.
    if (index < 0 || static_cast<size_t>(index) >= playerDisplays.size()) return nullptr;
    return playerDisplays[static_cast<size_t>(index)].get();
}

void GameScreen::UpdateThrownBalls(const StartTurnParams& turn) {
    if (!ga) return;
    // Runs to the shorter of the two lists, so a player without a display is skipped.
    for (size_t i = 0; i < ga->players.size() && i < playerDisplays.size(); ++i) {
        GameScreenPlayerDisplay* display = playerDisplays[i].get();
        const BoccePlayer* player = ga->players[i].get();
        if (!display || !player) continue;
        display->SetThrownBalls(turn.ballCount, turn.Thrown(static_cast<int>(i)), BallOf(*player));
    }
}

void GameScreen::UpdateScore(const OrvaneGames::Bocce::V2::CircleRangeMeasure& measure,
                             const StartTurnParams& turn) {
    if (!ga) return;
    for (size_t i = 0; i < ga->players.size() && i < playerDisplays.size(); ++i) {
        GameScreenPlayerDisplay* display = playerDisplays[i].get();
        const BoccePlayer* player = ga->players[i].get();
        if (!display || !player) continue;
        const int index = static_cast<int>(i);
        const int confirmed = turn.Score(index);
        // The measured balls count for the tagged player only while the measure is active. With 5
        // confirmed points and 2 scoring balls the display gets 7 pending and 5 confirmed; the
        // other player's two values are equal.
        const int pending = measure.isActive() && measure.playerToShowTag == index
                                ? confirmed + measure.scoringBalls
                                : confirmed;
        display->SetScore(turn.scoreToWin, pending, confirmed, player->data.color);
    }
}

void GameScreen::ButtonCallback_OnPausePressed() {
    // The screen does not end the match itself; the game type decides what the wish to exit leads
    // to.
    if (ga && ga->gameType) ga->gameType->OnButtonCallback_PlayerWantsToExit();
}

// The state is taken by value, so setting the flag does not touch the caller's copy.
void GameScreen::EndGameWithWinAnimation(EndGameState state) {
    state.showAnimation = true;
    EndGame(state);
}

void GameScreen::EndGameNoAnimation(EndGameState state) {
    state.showAnimation = false;
    EndGame(state);
}

void GameScreen::PopToMenuLayer(bool activate) {
    NavigationManager* navigation = NavigationManager::instance.get();
    if (!navigation) return;
    // The career layer is tried only when the pop to the room-select layer reports failure.
    if (navigation->PopToScreen<MultiplayerRoomSelect>(activate)) return;
    navigation->PopToScreen<PlayerCareerLayer>(activate);
}

// The first booking fixes the winnings: a later call still replaces endGameState but does not
// settle again. Before the start, repeated calls keep the latest state, and Init books that one.
void GameScreen::BookEnd(const EndGameState& state) {
    endGameState = state;
    if (endBooked_) return;
    // An end that comes while the match starts (its first state) is booked once the start is.
    endPending_ = !started_;
    if (endPending_) return;
    bookedWinnings_ = Settle(state);
    endBooked_ = true;
}

// An empty result means that nobody settles this match, which differs from winnings with an empty
// prize.
std::optional<GameArguments::Winnings> GameScreen::Settle(const EndGameState& state) {
    if (!ga || !ga->onMatchEnd) return std::nullopt;
    MatchEndArguments end;
    // hasWinner is tested first because winnerIndex is 0 by default, and a match without a winner
    // would otherwise count as Won. A winner index of 1 gives Lost.
    end.endType = !state.hasWinner         ? MatchEndArguments::EndType::Cancel
                  : state.winnerIndex == 0 ? MatchEndArguments::EndType::Won
                                           : MatchEndArguments::EndType::Lost;
    end.gameArguments = ga;
    return ga->onMatchEnd(end);
}

// Settling comes before the choice of how to finish, so winnings are handled the same way with the
// win screen, without it, or when it cannot be found.
void GameScreen::EndGame(const EndGameState& state) {
    endGameState = state;
    if (GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr) ui->HideGameControls();
    if (NavigationManager* navigation = NavigationManager::instance.get())
        navigation->PopToScreen<GameScreen>(true);
    // An end booked in advance is not booked again.
    const std::optional<GameArguments::Winnings> winnings = endBooked_ ? bookedWinnings_ : Settle(state);
    endBooked_ = endPending_ = false;
    // Without animation the match closes at once and the winnings are not shown here.
    if (!state.showAnimation) {
        DoEndGameAndCleanup();
        return;
    }
    NavigationManager* navigation = NavigationManager::instance.get();
    WinScreen* win = navigation ? navigation->GetObject<WinScreen>() : nullptr;
    if (!win) {
        // Nowhere to show the result: the match still ends.
        DoEndGameAndCleanup();
        return;
    }
    WinScreen::InitArgs args;
    args.hasWinner = state.hasWinner;
    args.winnerIndex = state.winnerIndex;
    // The win screen may complete after this screen is gone; the reference then reads null and the
    // cleanup is skipped.
    engine::Ref<GameScreen> self = this;
    args.onComplete = [self](bool) {
        if (GameScreen* screen = self.get()) screen->DoEndGameAndCleanup();
    };
    if (ga) {
        args.ui = ga->ui;
        for (const auto& player : ga->players)
            args.players.emplace_back(player ? player->data.profile : QZBoccePlayer::PlayerData{});
    }
    args.IncludeWinnings(winnings ? &*winnings : nullptr);
    // The pop passes false here; DoEndGameAndCleanup repeats it with true when the win screen
    // completes.
    PopToMenuLayer(false);
    win->Show(std::move(args));
}

// Ends the visible match: court first, then the menu layer, then the room connection. Parts that
// do not exist are passed over, so a local game simply has no connection to stop.
void GameScreen::DoEndGameAndCleanup() {
    if (GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr) {
        ui->Hide();
        ui->DestroyAllBalls();
        ui->DestroyArena();
    }
    if (ConnectingContainer* c = connecting.get()) c->HideAll();
    PopToMenuLayer(true);
    RoomServer* room = ga ? ga->roomServer.get() : nullptr;
    // A connection that is already stopping is not told to stop a second time.
    if (room && !room->isStoppingConnection()) room->StopConnection();
}

void GameScreen::OnWinScreenComplete(bool /*nextMatch*/, const EndGameState& /*state*/) {
    DoEndGameAndCleanup();
}

void GameScreen::OnEnable() {
    TopPanel::Hide();
    BackgroundContainer::Hide();
}

// Gives back the background that OnEnable hid and hides the court, which is a separate object from
// this screen.
void GameScreen::OnDisable() {
    BackgroundContainer::Show();
    if (GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr) ui->Hide();
}

void GameScreen::LateUpdate() {
    if (!ga) return;
    // The local shared pointer keeps the container alive for the whole step, even if something in
    // it makes the screen start another match and replace its own.
    if (std::shared_ptr<OrvaneGames::Bocce::V2::GameContainer> container = ga->gameContainer.lock())
        container->Update();
}

void GameScreen::OnApplicationFocus(bool focused) {
    if (ga && ga->gameType) ga->gameType->OnFocusChange(focused);
}
