/*
 * Runs a match from building the arena and the players to the result screen. A frame goes from
 * NewFrame to a jack throw, then through ThrowBall until the balls are used up, and by way of
 * EndFrame to another frame or to OnGameWon. Two things drive the steps: callbacks from the HUD,
 * the camera and a timer, and reports about balls, which set flags that FixedUpdate acts on. Whose
 * turn it is lives in the shared MatchParameters, while the balls of the frame are held in jack
 * and thrown.
 */
#include "match/MatchController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Audio.h"
#include "foundation/QZDebug.h"
#include "match/AIPlayer.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/CameraBehaviour.h"
#include "match/HumanPlayer.h"
#include "match/MatchSettlementFlow.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "match/StageConfig.h"
#include "online/LegacyLobbyRules.h"
#include "online/QZNetwork.h"
#include "online/screens/RemotePlayer.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "profile/GenericAchivement.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "profile/Tournament.h"
#include "screens/UIBocceBall.h"
#include "ui/ScreenNavigation.h"

using engine::Log;
using engine::Vector3;

namespace {
constexpr int kMaxPointsToWin = 10;
// Balls below this height have fallen off the world and are not waited for.
constexpr float kLostHeight = -5;
// Distance of a tag without an active ball.
constexpr float kNoBallDistance = 100;
// A squared distance: a ball counts as moved from 0.00001 units.
constexpr float kMovedSqrDistance = 1e-10f;
constexpr float kFrameEndPause = 1.5f;
constexpr float kStopLineShare = 0.33f;
// Flags are drawn from all but the last.
constexpr int kFlagDraw = 56;

constexpr engine::Color kPlayer1Color{0.1f, 1, 0, 1};
constexpr engine::Color kOpponentColor{0, 0.6f, 1, 1};
constexpr engine::Color kComputerColor{0, 0.1f, 0.8f, 1};

bool IsActive(const BallBase* ball) {
    return ball && ball->gameObject()->activeInHierarchy();
}

// The settings of the next match; the engine's reset forgets them.
std::shared_ptr<MatchParameters>& StoredParameters() {
    static std::shared_ptr<MatchParameters> stored;
    // Initialised on the first call only, so the reset handler is registered once however often
    // the settings are asked for.
    static bool resetWithEngine = [] {
        engine::Engine::AfterReset().Add([] { stored.reset(); });
        return true;
    }();
    (void)resetWithEngine;
    return stored;
}
}  // namespace

// Makes defaults when nothing was set, so a match can start without a menu before it. Callers
// share one object: a change to the active player or the points to win is seen wherever the
// settings are read.
std::shared_ptr<MatchParameters> MatchController::InitParameters() {
    auto& stored = StoredParameters();
    if (!stored) stored = MatchParameters::CreateDefault();
    return stored;
}

void MatchController::SetInitParameters(std::shared_ptr<MatchParameters> parameters) {
    StoredParameters() = std::move(parameters);
}

// Searches by object name on each call and keeps no pointer, so it cannot return a controller of
// an earlier scene from a cache.
MatchController* MatchController::Instance() {
    // The match's log lines go straight to the engine's log.
    bool multiplayer = InitParameters()->gameMode == GameMode::GameModeMultiplayer;
    Log::Info(multiplayer ? "Multiplayer" : "Singleplayer");
    return engine::SceneObject::FindComponent<MatchController>("MatchController");
}

bool MatchController::IsMode(GameMode mode) const {
    return InitParameters()->gameMode == mode;
}

// ---- building and the first frame ---------------------------------------------------------------------

template <class Player>
Player* MatchController::AddPlayer(const char* name, engine::Color color) {
    // The tag is the player's index in the list, which is what Player() relies on; it has to be
    // taken before the player is added.
    auto* player = engine::SceneObject::Create(name)->AddComponent<Player>();
    player->SetPlayerTag(static_cast<int>(players.size()));
    player->SetPlayerColor(color);
    players.emplace_back(player);
    return player;
}

void MatchController::Awake() {
    auto parameters = InitParameters();
    const StageConfig* stages = StageConfig::instance();
    const engine::Prefab* arenaTemplate =
        stages ? stages->GetArena(static_cast<int>(parameters->arenaType)) : nullptr;
    // An arena type without a template of its own falls back to the default arena.
    if (!arenaTemplate) arenaTemplate = defaultArena;
    if (arenaTemplate) {
        arena = arenaTemplate->Instantiate();
        arena->SetActive(true);
    } else {
        Log::Error("No arena to build");
    }
    arrow = ArrowController::Instance();
    areaMarker = AreaMarkerController::Instance();

    // The person on this device is added first and so has tag 0; the opponent gets tag 1. The
    // start text, the cheers and the win text depend on this order.
    AddPlayer<HumanPlayer>("Human", kPlayer1Color);
    switch (parameters->gameMode) {
        case GameMode::GameModePassToPlay:
            parameters->player1Name = "Player1";
            parameters->player2Name = "Player2";
            parameters->player1Flag = engine::Random::Range(0, kFlagDraw);
            parameters->player2Flag = engine::Random::Range(0, kFlagDraw);
            AddPlayer<HumanPlayer>("Human", kOpponentColor);
            break;
        case GameMode::GameModeMultiplayer:
            AddPlayer<RemotePlayer>("Remote", kOpponentColor);
            break;
        default: {
            auto* computer = AddPlayer<AIPlayer>("AI", kComputerColor);
            computer->SetDifficulty(parameters->difficulty);
            // Applied after the general difficulty, so a specific skill has the last word.
            if (parameters->aiSkill) computer->SetDifficulty(parameters->aiSkill);
            break;
        }
    }
    cameraController = CameraBehaviour::Instance();
    engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeout::NeverSleep);
    // Called last, when the arena, the players, the arrow and the camera have been set up.
    parameters->OnStartMatch(*this);
}

void MatchController::Start() {
    auto parameters = InitParameters();
    // A pause sets the time scale to 0, so a new match does not rely on the value it finds.
    engine::Time::SetTimeScale(1);
    if (parameters->numPointsToWin > kMaxPointsToWin) {
        Log::Info("Max numPointsToWin = 10! Setting value to this.");
        // Written back to the shared settings, so the win test and the score cap use the same
        // limit: 15 becomes 10.
        parameters->numPointsToWin = kMaxPointsToWin;
    }
    SetUpHUD();
    if (MatchUI* hud = ui.get()) {
        hud->onPause.Add(this, &MatchController::OnHUDPause);
        hud->onResume.Add(this, &MatchController::OnHUDResume);
        hud->onRateComplete.Add(this, &MatchController::OnHUDRateComplete);
    }
    overallScore = 0;
    framesCount = 0;
    numberOfFrames = 3;
    // A multiplayer match keeps the tag it was given; a draw on each device could name different
    // starters.
    if (!IsMode(GameMode::GameModeMultiplayer)) {
        // In the player's first match the opponent starts.
        parameters->activePlayerTag = QZPlayerSettings::instance().Model().shownTutorial
                                          ? engine::Random::Range(0, static_cast<int>(players.size()))
                                          : 1;
    }
    Ads::instance().hideBanner(true);
    BeginPlay();
}

void MatchController::BeginPlay() {
    auto parameters = InitParameters();
    std::string text;
    if (parameters->activePlayerTag == 1)
        text = parameters->player2Name + " Starts!";
    else
        text = (IsMode(GameMode::GameModePassToPlay) ? parameters->player1Name : "You") + " Start!";
    // The first frame begins when the text is done, not alongside it.
    ShowText(text, Later(&MatchController::NewFrame));
}

void MatchController::OnDestroy() {
    // The HUD's events hold handlers bound to this controller; left in place, a later pause would
    // call into a destroyed object.
    if (MatchUI* hud = ui.get()) {
        hud->onPause.RemoveAll(this);
        hud->onResume.RemoveAll(this);
        hud->onRateComplete.RemoveAll(this);
    }
}

void MatchController::OnHUDPause() {
    isPaused = true;
    // Time runs on in multiplayer. There the pause only sets isPaused, which is enough to stop
    // HumanPlayer from taking input.
    if (!IsMode(GameMode::GameModeMultiplayer)) engine::Time::SetTimeScale(0);
}

void MatchController::OnHUDResume() {
    engine::Time::SetTimeScale(1);
    isPaused = false;
}

void MatchController::OnHUDRateComplete() {
    engine::Time::SetTimeScale(1);
    isPaused = false;
    // The rating prompt leads on only when the match is decided; otherwise play simply resumes.
    if (isGameWon()) LoadNextLevel();
}

void MatchController::ShowText(const std::string& text, OnComplete onDone) {
    if (MatchUI* hud = ui.get()) {
        hud->showText(text, std::move(onDone));
        return;
    }
    Log::Error("No HUD for the text \"" + text + "\"");
    // The continuation runs even without a HUD. The match moves on through these callbacks and
    // would stop here for good if one were dropped.
    if (onDone) onDone();
}

MatchController::OnComplete MatchController::Later(void (MatchController::*step)()) {
    // Captures a reference that is checked at the call, so a callback arriving after the
    // controller is gone does nothing.
    return [self = engine::Ref<MatchController>(this), step] {
        if (MatchController* controller = self.get()) (controller->*step)();
    };
}

// ---- queries ------------------------------------------------------------------------------------------

PlayerBase* MatchController::Player(int tag) const {
    return tag >= 0 && tag < static_cast<int>(players.size()) ? players[static_cast<size_t>(tag)].get()
                                                              : nullptr;
}

PlayerBase* MatchController::player1() const {
    return Player(0);
}

PlayerBase* MatchController::player2() const {
    return Player(1);
}

Vector3 MatchController::GetJackPosition() const {
    const BallBase* j = jack.get();
    return j ? j->getBallPosition() : Vector3::zero();
}

float MatchController::DistanceFromJack(const BallBase& ball) const {
    return jack ? (ball.getBallPosition() - GetJackPosition()).Magnitude() : 0;
}

// Inactive balls stay in the list as used throws but cannot lead. On equal distances the ball
// thrown earlier wins, since a later one has to be strictly nearer.
BallBase* MatchController::BallClosestToJack() const {
    if (!jack) return nullptr;
    BallBase* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : thrown) {
        BallBase* ball = ref.get();
        if (!IsActive(ball)) continue;
        float distance = DistanceFromJack(*ball);
        if (!best || distance < bestDistance) {
            best = ball;
            bestDistance = distance;
        }
    }
    return best;
}

float MatchController::FindMinDistanceOfBallWithTag(int tag) const {
    // A player without an active ball counts as 100 away, so the leader's balls nearer than that
    // score.
    float nearest = kNoBallDistance;
    for (const auto& ref : thrown) {
        const BallBase* ball = ref.get();
        if (IsActive(ball) && ball->PlayerTag() == tag) nearest = std::min(nearest, DistanceFromJack(*ball));
    }
    return nearest;
}

int MatchController::FrameLeader() const {
    const BallBase* closest = BallClosestToJack();
    // Without a ball in play the active player stands in, so callers get a player's tag in either
    // case.
    return closest ? closest->PlayerTag() : InitParameters()->activePlayerTag;
}

// The scoring rule: the leader's balls strictly nearer to the jack than the opponent's nearest
// ball. With the leader's at 0.5, 1.2 and 3 and the opponent's best at 2, two balls score.
template <class Fn>
void MatchController::ForEachPointBall(int leader, Fn&& fn) const {
    float limit = FindMinDistanceOfBallWithTag(OtherPlayerTag(leader));
    for (const auto& ref : thrown) {
        BallBase* ball = ref.get();
        if (IsActive(ball) && ball->PlayerTag() == leader && DistanceFromJack(*ball) < limit) fn(*ball);
    }
}

int MatchController::CalculatePointsForFrame() const {
    int points = 0;
    ForEachPointBall(FrameLeader(), [&points](BallBase&) { ++points; });
    Log::Info("Points: " + std::to_string(points));
    return points;
}

// Counts inactive balls too, so a ball lost through LoseBall uses up one of the player's throws.
int MatchController::ThrownBallsOfPlayer(int tag) const {
    return static_cast<int>(
        std::count_if(thrown.begin(), thrown.end(),
                      [tag](const engine::Ref<BallBase>& b) { return b && b->PlayerTag() == tag; }));
}

// The tag indexes the scores directly and must be 0 or 1.
int MatchController::ScoreDifferenceForPlayer(int tag) const {
    return playerScores[tag] - playerScores[OtherPlayerTag(tag)];
}

int MatchController::PlayerWinnerTag() const {
    return playerScores[1] >= playerScores[0] ? 1 : 0;
}

bool MatchController::isGameWon() const {
    int target = InitParameters()->numPointsToWin;
    return playerScores[0] >= target || playerScores[1] >= target;
}

bool MatchController::CheckIfAllBallsAreThrown() const {
    // frameBallsCount is per player: with 4 each this turns true at the eighth ball.
    return ThrownCount() > 2 * frameBallsCount - 1;
}

// Waits for the jack and for the balls still in play, because a throw can set others rolling.
// Inactive balls and those that fell below the lost height are left out, or the turn would wait
// for them.
bool MatchController::isAllBallsStill() const {
    if (const BallBase* j = jack.get(); j && !j->isBallStill()) return false;
    for (const auto& ref : thrown) {
        const BallBase* ball = ref.get();
        if (IsActive(ball) && ball->getBallPosition().y >= kLostHeight && !ball->isBallStill()) return false;
    }
    return true;
}

// The player who does not hold the nearest ball throws, until that player has none left; then the
// holder goes on. With 4 balls each, if player 0 is nearest and player 1 has thrown 4, the answer
// is 0. With no ball in play the active player continues, so whoever threw the jack also throws
// the first ball.
int MatchController::NextPlayerTag() const {
    int active = InitParameters()->activePlayerTag;
    const BallBase* closest = BallClosestToJack();
    if (!closest) return ThrownBallsOfPlayer(active) >= frameBallsCount ? OtherPlayerTag(active) : active;
    int holder = closest->PlayerTag();
    int other = OtherPlayerTag(holder);
    return ThrownBallsOfPlayer(other) >= frameBallsCount ? holder : other;
}

// ---- a frame ------------------------------------------------------------------------------------------

void MatchController::NewFrame() {
    if (AreaMarkerController* marker = areaMarker.get()) marker->Hide(true);
    auto parameters = InitParameters();
    if (jack)
        if (const BallBase* closest = BallClosestToJack()) {
            // The frame's winner throws the next jack; after a frame without a ball the last active player.
            parameters->activePlayerTag = closest->PlayerTag();
            if (MatchUI* hud = ui.get()) hud->SetActivePlayer(parameters->activePlayerTag);
        }
    // Has to follow the search for the nearest ball above, which needs the old frame's jack and
    // balls.
    DestroyBallsAndJack();
    ++framesCount;
    if (MatchUI* hud = ui.get()) hud->ResetBalls();
    ThrowJack();
}

void MatchController::ThrowJack() {
    int tag = InitParameters()->activePlayerTag;
    Log::Info("Active player: " + std::to_string(tag));
    if (PlayerBase* player = Player(tag); player && jackTemplate) player->StartJackThrow(*jackTemplate);
    if (MatchUI* hud = ui.get()) hud->SetActivePlayer(tag);
}

void MatchController::RethrowJack(BallBase& oldJack) {
    auto parameters = InitParameters();
    // The throw of the jack passes to the opponent, and the same jack is used again.
    parameters->activePlayerTag = OtherPlayerTag(parameters->activePlayerTag);
    int tag = parameters->activePlayerTag;
    Log::Info("Rethrow jack - active player: " + std::to_string(tag));
    if (PlayerBase* player = Player(tag)) player->RestartJackThrow(oldJack);
    if (MatchUI* hud = ui.get()) hud->SetActivePlayer(tag);
}

void MatchController::ThrowBall() {
    MatchUI* hud = ui.get();
    // Hidden at each change of turn; HumanPlayer::StartThrow shows it again for a person's ball.
    if (hud && hud->bottomBocceBall) hud->bottomBocceBall->gameObject()->SetActive(false);
    auto parameters = InitParameters();
    // Chosen only now, from where the balls came to rest.
    parameters->activePlayerTag = NextPlayerTag();
    int tag = parameters->activePlayerTag;
    if (hud) hud->SetActivePlayer(tag);
    if (PlayerBase* player = Player(tag); player && ballTemplate) player->StartTurn(*ballTemplate);
    // The ball in hand is not counted: with 4 per player and 1 already thrown, the HUD shows 2.
    if (hud) hud->SetBallsCount(tag, frameBallsCount - 1 - ThrownBallsOfPlayer(tag));
}

void MatchController::JackThrown() {
    if (BallBase* j = jack.get()) j->firstThrow = false;
    ThrowBall();
    SetAreaMarker();
}

// Registers a throw under way. A jack replaces the current one, while other balls join the list,
// whose order later tells which ball was thrown last.
void MatchController::BallThrown(BallBase& ball) {
    if (ball.isJack())
        jack = &ball;
    else
        thrown.emplace_back(&ball);
    // Records where everything lies before the throw disturbs it. BallDrownedNotify and
    // ResetBallsOnJackDrown put the jack and the balls back to these positions.
    UpdateAllBallPositions();
    // Opens the way for stop reports, which BallStoppedNotify ignores otherwise, and starts the
    // time limit afresh.
    throwInProgress_ = true;
    throwSeconds_ = 0;
    if (ball.isJack()) return;
    if (CameraBehaviour* camera = cameraController.get()) {
        // The line lies a third of the camera's minimum distance beyond the jack in z: a jack at
        // -5 and a distance of 10 give -1.7.
        camera->ballStop = GetJackPosition().z + kStopLineShare * camera->minDistance;
        camera->FollowBall(ball.gameObject());
    }
}

// The one place where a throw is settled. Reports about balls only set ballStopped; here that flag
// is combined with the check that everything lies still.
void MatchController::FixedUpdate() {
    SetAreaMarker();
    // A ball that never comes to rest would hold the turn open for ever: past the limit the throw ends.
    bool timedOut = false;
    if (throwInProgress_) {
        throwSeconds_ += engine::Time::FixedDeltaTime();
        timedOut = throwSeconds_ > maxThrowSeconds;
        // Also sets ballStopped, so the condition below holds in this same step.
        if (timedOut) StopEveryBall();
    }
    // One stopped ball is not enough, as those it hit may still roll. After a timeout the check is
    // skipped, so the turn ends whatever the balls report.
    if (ballStopped && (timedOut || isAllBallsStill())) {
        BallThrownAndStopped();
        ballStopped = false;
    }
    if (CheckIfAllBallsAreThrown() && showWinningBalls) PulseWinningBalls();
}

void MatchController::StopEveryBall() {
    Log::Warning("The balls of a throw did not come to rest in " + std::to_string(maxThrowSeconds) +
                 " s: stopping them");
    std::vector<BallBase*> balls;
    if (BallBase* j = jack.get()) balls.push_back(j);
    for (const auto& ref : thrown)
        if (BallBase* ball = ref.get()) balls.push_back(ball);
    for (BallBase* ball : balls) {
        // Done before the skip below, so inactive and kinematic balls are no longer tracked
        // either.
        ball->trackingBall = false;
        engine::Rigidbody* body = ball->myBody.get();
        if (!IsActive(ball) || !body || body->isKinematic()) continue;
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    // Late stop reports are ignored from here on, and the flag below takes their place.
    throwInProgress_ = false;
    ballStopped = true;
}

void MatchController::BallThrownAndStopped() {
    throwInProgress_ = false;
    // With no ball thrown yet, what came to rest was the jack.
    if (thrown.empty()) {
        JackThrown();
        return;
    }
    SetAreaMarker();
    // Shown before the points are booked, so the frame's points appear as pending beside the old
    // total. Once booked, showing them as pending would count them twice.
    ShowScores(false);
    UpdateScores();
    if (CheckIfAllBallsAreThrown()) {
        EndFrame();
        return;
    }
    ShowScores(true);
    // The next turn starts when the camera is back; without a camera it starts at once.
    if (CameraBehaviour* camera = cameraController.get())
        camera->MoveToInitialPosition(Later(&MatchController::ThrowBall));
    else
        ThrowBall();
}

void MatchController::PointArrow(Vector3 pointOnFloor) {
    if (ArrowController* a = arrow.get()) a->PointTo(pointOnFloor);
}

void MatchController::BallStoppedNotify() {
    // Stale reports (a ball that drowned after its throw was settled, a player already aiming) are ignored.
    if (!throwInProgress_) return;
    const PlayerBase* active = Player(InitParameters()->activePlayerTag);
    if (active && active->inThrow) return;
    // Only a flag: the settlement waits for FixedUpdate and does not run inside the ball's own
    // call.
    ballStopped = true;
}

// A drowned ball ends its throw like one that stopped. A drowned jack is put back first; what
// follows depends on whether balls have been thrown.
void MatchController::BallDrownedNotify(BallBase& ball) {
    if (!ball.isJack()) {
        BallStoppedNotify();
        return;
    }
    ball.ResetBall(ball.startPosition);
    if (thrown.empty()) {
        // Nobody has scored yet, so the throw is closed without a settlement and the opponent
        // throws the jack.
        throwInProgress_ = false;
        ball.RethrowBall();
        RethrowJack(ball);
    } else {
        ResetBallsOnJackDrown();
    }
}

void MatchController::ResetBallsOnJackDrown() {
    if (thrown.empty()) return;
    BallBase* last = thrown.back().get();
    // Stops short of the last ball, the one just thrown. With three thrown, the first two go back
    // and the third is lost.
    for (size_t i = 0; i + 1 < thrown.size(); ++i) {
        BallBase* ball = thrown[i].get();
        // Balls that did not move are left untouched.
        if (ball && (ball->getBallPosition() - ball->startPosition).SqrMagnitude() >= kMovedSqrDistance)
            ball->ResetBall(ball->startPosition);
    }
    // The thrower loses the ball that knocked the jack out; its drowning ends the turn.
    if (last) last->BallDrowned();
}

// ---- scores -------------------------------------------------------------------------------------------

void MatchController::ShowScores(bool checkLastBall) {
    const BallBase* closest = BallClosestToJack();
    MatchUI* hud = ui.get();
    if (!closest || !hud) return;
    int leader = closest->PlayerTag();
    // Once the frame's points are in the total, pending must be 0. A score of 3 with 2 pending
    // becomes 5 with none.
    int pending = checkLastBall && CheckIfAllBallsAreThrown() ? 0 : CalculatePointsForFrame();
    hud->SetScores(leader, playerScores[leader], pending);
    int other = OtherPlayerTag(leader);
    hud->SetScores(other, playerScores[other], 0);
}

// Books points only when the last ball of the frame lies still. It adds on each call, so it may
// run once per frame.
void MatchController::UpdateScores() {
    const BallBase* closest = BallClosestToJack();
    if (!jack || !CheckIfAllBallsAreThrown() || !closest) return;
    int leader = closest->PlayerTag();
    // Capped at the target: 9 points plus 3 with a target of 10 give 10.
    playerScores[leader] =
        std::min(playerScores[leader] + CalculatePointsForFrame(), InitParameters()->numPointsToWin);
}

void MatchController::SetAreaMarker() {
    AreaMarkerController* marker = areaMarker.get();
    if (!marker) return;
    int active = static_cast<int>(std::count_if(
        thrown.begin(), thrown.end(), [](const engine::Ref<BallBase>& b) { return IsActive(b.get()); }));
    const BallBase* closest = BallClosestToJack();
    if (active == 0 || !closest) {
        marker->Hide(true);
        return;
    }
    marker->Show();
    marker->SetOrigin(GetJackPosition());
    if (const PlayerBase* owner = Player(closest->PlayerTag())) marker->SetColor(owner->PlayerColor());
    // With several balls the marker reaches to the opponent's nearest ball, the limit inside which
    // the leader's balls score. A single ball is pointed at directly.
    if (active > 1)
        marker->SetDistance(FindMinDistanceOfBallWithTag(OtherPlayerTag(closest->PlayerTag())));
    else
        marker->pointTo(closest->getBallPosition());
}

// ---- the end of a frame and of the match --------------------------------------------------------------

void MatchController::EndFrame() {
    // During the pause FixedUpdate pulses the scoring balls; ShowFrameResult switches that off.
    showWinningBalls = true;
    WaitForAndExecute(kFrameEndPause, Later(&MatchController::ShowFrameResult));
}

void MatchController::ShowFrameResult() {
    showWinningBalls = false;
    int points = CalculatePointsForFrame();
    int leader = FrameLeader();
    PlaySound(clapping);
    // Cheers are for the player with tag 0: medium for exactly 2 points, hard for 3 or more. The
    // clapping plays for either player.
    if (leader == 0 && points > 2) PlaySound(cheerHard);
    if (leader == 0 && points == 2) PlaySound(cheerMedium);
    if (CameraBehaviour* camera = cameraController.get()) camera->StopFollowingAndReset();
    // The frame's points were booked before the pause, so the totals are shown with nothing
    // pending.
    ShowScores(true);
    ShowText(std::to_string(playerScores[0]) + " : " + std::to_string(playerScores[1]),
             Later(&MatchController::AfterFrameResult));
}

void MatchController::AfterFrameResult() {
    if (!isGameWon()) {
        NewFrame();
        return;
    }
    PlaySound(clapping);
    PlaySound(cheerHard);
    // Two people share the device here, so a text addressed to one of them is left out.
    if (IsMode(GameMode::GameModePassToPlay)) {
        OnGameWon();
        return;
    }
    ShowText(playerScores[0] < playerScores[1] ? "You Lose!" : "You Win!",
             Later(&MatchController::OnGameWon));
}

void MatchController::PulseWinningBalls() {
    // The alpha moves between its bounds and turns at each: with bounds of 0.3 and 1 it climbs to
    // 1, then falls back to 0.3. Clamping first makes it meet the bound exactly.
    val = std::clamp(val + valueGrowth * engine::Time::FixedDeltaTime(), valueMin, valueMax);
    if (val >= valueMax || val <= valueMin) valueGrowth = -valueGrowth;
    int leader = FrameLeader();
    const PlayerBase* owner = Player(leader);
    if (!owner) return;
    engine::Color color = owner->PlayerColor();
    color.a = val;
    ForEachPointBall(leader, [color](BallBase& ball) { ball.SetBallColor(color); });
}

// ---- the settlement ------------------------------------------------------------------------------------

void MatchController::OnGameWon() {
    if (settled_) {
        Log::Warning("The match is settled already");
        return;
    }
    // Set before the settlement starts, so a second call, even one made from within it, cannot
    // book the match twice.
    settled_ = true;
    // The career, the league and the tournament, the profile and the story are the game's: it books and
    // pays the match; what is left here is the result screen and the way back to the menu.
    MatchSettlementFlow& settlement = Service<MatchSettlementFlow>::Get();
    MatchSettlementFlow::Settled settled = settlement.Settle(*this);
    // The career has taken over: neither the result screen nor the way to the menu is started from
    // here.
    if (settled.handedToCareer) return;
    // Nothing to show, so the match closes as if the result had been dismissed.
    if (!settled.result) {
        OnGameWonComplete();
        return;
    }
    // The result is moved out and must not be read afterwards; the score is reported once the
    // screen has been started.
    ShowResult(std::move(*settled.result));
    if (settled.reportScore) settlement.ReportScore();
}

void MatchController::ShowResult(MultiplayerGameDone_GameParams result) {
    MultiplayerGameDone* screen = ui ? ui->gameDone.get() : nullptr;
    if (!screen) {
        // Nothing would ever dismiss a screen that is not there.
        Log::Error("No result screen in the scene: back to the menu");
        OnGameWonComplete();
        return;
    }
    // The way back to the menu hangs on this delegate, so it is attached before the result is
    // moved to the screen.
    result.SetDelegate([self = engine::Ref<MatchController>(this)] {
        Log::Info("Done");
        if (MatchController* controller = self.get()) controller->OnGameWonComplete();
    });
    screen->ShowAnim(std::move(result));
}

namespace {
// The difficulties as the owned-item names call them.
std::string DifficultyName(int difficulty) {
    static const char* const names[] = {"EasyModeItem", "MediumModeItem", "HardModeItem"};
    // A number outside the three names is passed on as text: 5 gives "5".
    return difficulty >= 0 && difficulty < 3 ? names[difficulty] : std::to_string(difficulty);
}
}  // namespace

void MatchController::ReportGameEnd() {
    Analytics* analytics = Analytics::instance();
    if (!analytics) return;
    auto parameters = InitParameters();
    // One report per match, chosen by mode; a league match sends none here.
    switch (parameters->gameMode) {
        case GameMode::GameModeArcade:
            analytics->ReportArcadeGameEnd(DifficultyName(parameters->difficulty));
            return;
        case GameMode::GameModePassToPlay:
            analytics->ReportPassAndPlayGameEnd();
            return;
        case GameMode::GameModeTournament:
            analytics->ReportTournamentGameEnd(parameters->tournament);
            return;
        case GameMode::GameModeMultiplayer:
            analytics->ReportMultiplayerMatchEnd(LegacyLobbyRules::RoomTypeName(
                static_cast<MultiplayerRoomType>(parameters->multiplayerParams.roomType)));
            return;
        case GameMode::GameModeLeague:
            return;
    }
}

// Without an active mission the result stays as it was.
void MatchController::UpdateAchivement(MultiplayerGameDone_GameParams& result, bool won, int coins) {
    QZStoryAchivementsController* story = QZStoryAchivementsController::instance();
    GenericAchivement* mission = story ? story->activeAchivement() : nullptr;
    if (!mission) return;
    const std::string name = mission->name;
    Log::Info("Active Achivement " + name + " player won " + (won ? "true" : "false") + " coins " +
              std::to_string(coins));
    // Has to be read before the report, which can change it; the result screen gets both values.
    const float before = mission->progress();
    mission->ReportGameFinished({InitParameters(), won, coins});
    const float after = mission->progress();
    Log::Info("Prev progress " + QZDebug::FloatText(before) + " next progress " + QZDebug::FloatText(after));
    result.SetMissionProgress(name, before, after);
}

void MatchController::OnGameWonComplete() {
    engine::Time::SetTimeScale(1);
    LoadNextScene();
}

void MatchController::PlayerWantsToExit() {
    // Stops the network session before the scene is left.
    if (IsMode(GameMode::GameModeMultiplayer)) QZNetwork::instance().StopServer();
    // Leaving from a paused match must not freeze the menu.
    engine::Time::SetTimeScale(1);
    LoadNextScene();
}

void MatchController::LoadNextScene() {
    ScreenNavigation::ReturnToMenu();
}

// Loads the menu scene directly, where LoadNextScene goes through ReturnToMenu.
void MatchController::LoadNextLevel() {
    engine::SceneManager::LoadScene(ScreenNavigation::MenuScene);
}

// ---- helpers ------------------------------------------------------------------------------------------

void MatchController::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* source = myAudio.get();
    // A missing clip or source means silence, not an error.
    if (clip && source) source->PlayOneShot(clip);
}

void MatchController::WaitForAndExecute(float delay, OnComplete onComplete) {
    StartRoutine(Wait(delay, std::move(onComplete)));
}

// Takes the callback by value: the coroutine keeps its own copy, which has to last through the
// delay after the caller has returned.
engine::Routine MatchController::Wait(float delay, OnComplete onComplete) {
    co_yield engine::WaitForSeconds{delay};
    if (onComplete) onComplete();
}

// Takes one ball from the active player without a throw. It is created, switched off and put in
// the list, so it counts as thrown but cannot lead or score. It does nothing once the player's
// balls are used up.
void MatchController::LoseBall() {
    int tag = InitParameters()->activePlayerTag;
    PlayerBase* player = Player(tag);
    if (!player || !ballTemplate || ThrownBallsOfPlayer(tag) >= frameBallsCount) return;
    BallBase* lost = player->CreateBallGeneric(*ballTemplate);
    if (!lost) return;
    lost->gameObject()->SetActive(false);
    thrown.emplace_back(lost);
    // Counted after the ball was added: with 4 per player and 1 thrown before, 2 are now used and
    // the HUD shows 1.
    if (MatchUI* hud = ui.get()) hud->SetBallsCount(tag, frameBallsCount - 1 - ThrownBallsOfPlayer(tag));
}

void MatchController::UpdateAllBallPositions() {
    if (BallBase* j = jack.get()) j->startPosition = j->getBallPosition();
    for (const auto& ref : thrown)
        if (BallBase* ball = ref.get()) ball->startPosition = ball->getBallPosition();
}

void MatchController::DestroyBallsAndJack() {
    for (const auto& ref : thrown)
        if (BallBase* ball = ref.get()) engine::Object::Destroy(ball->gameObject());
    // Found by tag and not through `jack`, which is set only when the jack is thrown; one still
    // waiting in a player's hand is removed too.
    for (engine::SceneObject* root : engine::SceneObject::Roots())
        if (root->CompareTag("Jack")) engine::Object::Destroy(root);
    // An empty list is what tells BallThrownAndStopped that the next thing to come to rest is a
    // jack.
    thrown.clear();
    jack.reset();
}
