#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/Court.h"
#include "match/services/MatchParameters.h"
#include "match/services/MultiplayerGameDoneParams.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Prefab;
class SceneObject;
}  // namespace engine

class AreaMarkerController;
class ArrowController;
class BallBase;
class CameraBehaviour;
class MatchUI;
class PlayerBase;

// The classic match of the match scene: builds the arena and the two players from the current settings,
// plays frames (the jack, then four balls each), decides who throws next, scores each frame and ends the
// match at the point target. The settings of the next match wait in InitParameters, which outlives the
// scene change. Player tags: 0 is the person holding the device, 1 the opponent; a tag indexes `players`
// and `playerScores`.
class MatchController : public engine::Component {
public:
    // The match's settings and their kind live with the match's configuration (match/services/).
    using GameMode = MatchGameMode;
    using MatchParameters = ::MatchParameters;
    using OnComplete = std::function<void()>;

    // The stored settings; a first read with none stored stores and gives a default record.
    static std::shared_ptr<MatchParameters> InitParameters();
    static void SetInitParameters(std::shared_ptr<MatchParameters> parameters);

    // The controller of the scene object "MatchController" (the multiplayer subclass in every mode); null
    // when the scene has none.
    static MatchController* Instance();

    // The pause menu is open: the human does not aim.
    bool isPaused = false;
    std::array<int, 2> playerScores{};
    float fieldLeght = Court::fieldLeght;
    std::shared_ptr<const engine::AudioClip> clapping, cheerHard, cheerMedium;
    engine::Ref<engine::AudioSource> myAudio;
    // The balls of this frame in throw order; a lost ball stays, inactive.
    std::vector<engine::Ref<BallBase>> thrown;
    engine::Ref<BallBase> jack;
    std::vector<engine::Ref<PlayerBase>> players;
    const engine::Prefab* jackTemplate = nullptr;
    const engine::Prefab* ballTemplate = nullptr;
    engine::Ref<engine::SceneObject> arena;
    // Built when the arena settings have none for the arena type.
    const engine::Prefab* defaultArena = nullptr;
    int framesCount = 0;
    int numberOfFrames = 0;
    int overallScore = 0;
    int frameBallsCount = 4;
    engine::Ref<AreaMarkerController> areaMarker;
    engine::Ref<CameraBehaviour> cameraController;
    engine::Ref<MatchUI> ui;
    engine::Ref<ArrowController> arrow;
    // A tracked ball reported that it stopped.
    bool ballStopped = false;
    // The pulse of the winning balls at the end of a frame: alpha between the bounds, per second.
    float valueMax = 1;
    float valueMin = 0;
    float valueGrowth = 3;
    float val = 1;
    bool showWinningBalls = false;
    // Game time after which a throw whose balls have not all come to rest is ended by stopping them.
    float maxThrowSeconds = 10;

    // The player of the tag, or null.
    PlayerBase* Player(int tag) const;
    PlayerBase* player1() const;
    PlayerBase* player2() const;
    engine::Vector3 GetJackPosition() const;
    float DistanceFromJack(const BallBase& ball) const;
    // The active ball nearest the jack; on equal distances the earlier thrown.
    BallBase* BallClosestToJack() const;
    // 100 when the tag has no active ball.
    float FindMinDistanceOfBallWithTag(int tag) const;
    int CalculatePointsForFrame() const;
    int ThrownCount() const { return static_cast<int>(thrown.size()); }
    int ThrownBallsOfPlayer(int tag) const;
    int ScoreDifferenceForPlayer(int tag) const;
    int PlayerWinnerTag() const;
    bool isGameWon() const;
    bool CheckIfAllBallsAreThrown() const;
    static int OtherPlayerTag(int tag) { return (tag + 1) % 2; }
    // Balls that fell below height -5 do not count.
    bool isAllBallsStill() const;
    int NextPlayerTag() const;

    virtual void ThrowJack();
    virtual void RethrowJack(BallBase& oldJack);
    virtual void ThrowBall();
    virtual void JackThrown();
    // What the balls report: one was launched, the tracked one came to rest, one left the court.
    virtual void BallThrown(BallBase& ball);
    virtual void BallThrownAndStopped();
    virtual void PointArrow(engine::Vector3 pointOnFloor);
    virtual void BallStoppedNotify();
    virtual void BallDrownedNotify(BallBase& ball);
    virtual void ResetBallsOnJackDrown();
    virtual void SendPresetMessage(const std::string&) {}
    virtual void onRematch(bool) {}
    virtual void NewFrame();
    // Settles the won match once: a career match goes to its stage; otherwise the league or tournament
    // result, the game counters, the rewards, the story mission, then the result screen or the menu.
    virtual void OnGameWon();
    // Game time runs again and the menu scene loads.
    virtual void OnGameWonComplete();
    virtual void PlayerWantsToExit();
    virtual void LoadNextScene();
    virtual bool HasOpponentDeclinedRematch() { return true; }
    virtual bool IsMultiplayerDisconnect() { return false; }

    // The game-end report of the match's mode.
    void ReportGameEnd();
    // Reports the finished game to the active story mission, when there is one, and puts the mission's
    // progress before and after into the result.
    void UpdateAchivement(MultiplayerGameDone_GameParams& result, bool won, int coins);

    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    // Calls back after `delay` seconds of game time.
    void WaitForAndExecute(float delay, OnComplete onComplete);
    void LoseBall();
    void UpdateAllBallPositions();
    void DestroyBallsAndJack();
    void LoadNextLevel();
    void ballInGame() {}
    void ShowScores(bool checkLastBall);
    void UpdateScores();
    void SetAreaMarker();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // Before the first frame, once the point target is settled: the HUD's set-up.
    virtual void SetUpHUD() {}
    // The end of the start step: the first thrower's text, then the first frame. Online matches may hold
    // it until both devices are ready.
    virtual void BeginPlay();

private:
    template <class Player>
    Player* AddPlayer(const char* name, engine::Color color);
    bool IsMode(GameMode mode) const;
    // The player holding the point: the owner of the ball nearest the jack, else the active player.
    int FrameLeader() const;
    // The leader's active balls nearer the jack than every ball of the other player: the frame's points.
    template <class Fn>
    void ForEachPointBall(int leader, Fn&& fn) const;
    void ShowText(const std::string& text, OnComplete onDone);
    // Wraps a call on this controller so that it is skipped once the controller is gone.
    OnComplete Later(void (MatchController::*step)());
    void EndFrame();
    void ShowFrameResult();
    void AfterFrameResult();
    void PulseWinningBalls();
    void StopEveryBall();
    void OnHUDPause();
    void OnHUDResume();
    void OnHUDRateComplete();
    engine::Routine Wait(float delay, OnComplete onComplete);
    // Opens the result screen, which ends the match when dismissed (at once without a screen).
    void ShowResult(MultiplayerGameDone_GameParams result);

    // From a launch until everything rests; stops reported at other times are stale.
    bool throwInProgress_ = false;
    float throwSeconds_ = 0;
    // OnGameWon has run: nothing is booked or paid twice.
    bool settled_ = false;
};
