/*
 * Chooses where each computer throw goes, swings the arrow there over several frames and then
 * launches the held ball. The two DoStart methods pick a point and end in ThrowBallTo, which keeps
 * it in throwTo and prepares the swing; Update advances the swing and starts LaunchAfterAim once
 * it is complete. Both SetDifficulty overloads fill the same ranges, but a stored skill definition
 * also takes over the error draws of ball throws.
 */
#include "match/AIPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/MatchController.h"
#include "match/services/SinglePlayerBocceConfig.h"

using engine::Vector3;

namespace {
constexpr float kLaunchDelay = 1;
constexpr float kArrowAlpha = 0.5f;
// Half-width of the jack's band in world units; unlike the band's depth it does not scale with the
// court.
constexpr float kJackAcross = 0.3f;

// One row of the difficulty table; the jack's band is in shares of the court's length.
struct DifficultyRow {
    AIPlayer::Rectangular precision;
    AIPlayer::Rectangular dislodgePrecision;
    float dislodgePreference;
    AIPlayer::MinMaxRange dislodgeSpeed;
    float jackNear;
    float jackFar;
};

// The row index is the difficulty. A tighter precision box also shortens the reach of CanDislodge,
// which uses its Max: 3.55 in the first row, 0.9 in the last.
constexpr DifficultyRow kDifficulties[] = {
    {{-1.25f, 1.25f, -3.55f, 3.55f}, {-0.5f, 0.5f, -1.3f, 1.3f}, 0.4f, {0.2f, 0.8f}, 0.1f, 0.25f},
    {{-0.8f, 0.8f, -1.5f, 1.5f}, {-0.2f, 0.2f, -0.6f, 0.6f}, 0.7f, {0.2f, 0.8f}, 0.15f, 0.35f},
    {{-0.5f, 0.5f, -0.9f, 0.9f}, {-0.2f, 0.2f, -0.4f, 0.4f}, 0.75f, {0.2f, 0.6f}, 0.2f, 0.38f},
};
}  // namespace

Vector3 AIPlayer::Rectangular::positionInRange() const {
    float x = engine::Random::Range(minX, maxX);
    float z = engine::Random::Range(minZ, maxZ);
    return {x, 0, z};
}

float AIPlayer::Rectangular::Max() const {
    // Reads the upper bounds only, which equals the largest half-size just for boxes centred on
    // zero, such as the precision boxes of the table.
    return std::max(maxX, maxZ);
}

float AIPlayer::MinMaxRange::RandomInRange() const {
    return engine::Random::Range(min, max);
}

void AIPlayer::Awake() {
    PlayerBase::Awake();
    speed = 3;
}

void AIPlayer::SetDifficulty(int difficulty) {
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kDifficulties))) {
        // Any other level: tight errors, the rest as constructed.
        precision = Rectangular::Symmetric(0.2f, 0.5f);
        dislodgePrecision = Rectangular::Symmetric(0.1f, 0.3f);
        return;
    }
    const DifficultyRow& row = kDifficulties[difficulty];
    const float length = FieldLength();
    precision = row.precision;
    dislodgePrecision = row.dislodgePrecision;
    dislodgePreference = row.dislodgePreference;
    dislodgeSpeed = row.dislodgeSpeed;
    // Shares become world units here, once: on a court 20 long the first row gives a band from 2
    // to 5 beyond the middle. A later change of length needs another call.
    jackDistance = {-kJackAcross, kJackAcross, row.jackNear * length, row.jackFar * length};
}

void AIPlayer::SetDifficulty(const BoccePlayerDefinition::SkillDefinition* skill) {
    if (!skill) return;
    // Only the pointer is kept, and later throws read through it, so the skill must outlive its
    // use here.
    definition = skill;
    // Drawn once per match, in this order.
    float w = skill->widthPresision.Random();
    float l = skill->lengthPrecision.Random();
    float dw = skill->dislodgeWidthPrecision.Random();
    float dl = skill->dislodgeLengthPrecision.Random();
    const float length = FieldLength();
    jackDistance = {-kJackAcross, kJackAcross, skill->jackDistance.min * length,
                    skill->jackDistance.max * length};
    dislodgePreference = skill->dislodgePreference.Random();
    dislodgeSpeed = {skill->dislodgeSpeed.min, skill->dislodgeSpeed.max};
    dislodgePrecision = Rectangular::Symmetric(dw, dl);
    // With a definition set, ball throws no longer draw their error from this box, but its Max
    // still limits which balls CanDislodge accepts.
    precision = Rectangular::Symmetric(w, l);
    engine::Log::Info("Set precission " + std::to_string(w));
}

BallBase* AIPlayer::CreateBall(const engine::Prefab& ballTemplate) {
    auto* made = ballTemplate.Instantiate()->GetComponent<BallBase>();
    // The jack leaves before any tag, look or colour is applied.
    if (!made || made->isJack()) return made;
    made->SetPlayerTag(PlayerTag());
    const SinglePlayerBocceConfig* presets = SinglePlayerBocceConfig::instance();
    const auto* look =
        presets ? presets->GetPreset(MatchController::InitParameters()->SinglePlayerOpponentBocce) : nullptr;
    if (look)
        for (const auto& part : look->parts) made->AssembleBall(part.lookIndex, part.type);
    made->SetBallColor(PlayerColor());
    return made;
}

void AIPlayer::StartThrow() {
    // No power extension and no extension line for the computer.
    if (ArrowController* aim = arrow.get()) aim->SetBocceConfig(nullptr);
}

void AIPlayer::DoStartJackThrow(BallBase& jack) {
    StartThrow();
    jack.ResetPositionTo(IdleBallPosition);
    Vector3 v = jackDistance.positionInRange();
    // Beyond the middle, on the side away from the thrower.
    const ArrowController* aim = arrow.get();
    // The arrow's current origin tells the thrower's side, since ThrowBallTo moves it only later.
    // With an origin at z = 8 and a drawn z of 3, the jack is aimed at z = -3.
    bool fromFront = !aim || aim->origin.z >= 0;
    ThrowBallTo({v.x, 0, fromFront ? -v.z : v.z});
}

bool AIPlayer::CanDislodge(const BallBase* target) const {
    const MatchController* controller = match.get();
    return controller && target && target->PlayerTag() != PlayerTag() &&
           controller->DistanceFromJack(*target) < precision.Max() && controller->ThrownCount() > 1;
}

void AIPlayer::DoStartBallThrow(BallBase& held) {
    StartThrow();
    held.ResetPositionTo(IdleBallPosition);
    const MatchController* controller = match.get();
    const BallBase* target = controller ? controller->BallClosestToJack() : nullptr;
    // Without a controller there is no target to dislodge, and the throw aims around the court's
    // origin.
    const Vector3 jack = controller ? controller->GetJackPosition() : Vector3::zero();
    // Drawn on every throw, whether dislodging is possible or not.
    float r = engine::Random::Value();
    // CanDislodge refuses a null target, so the dereferences below need no check of their own.
    // With a preference of 0.4, a draw of 0.3 dislodges and 0.6 does not.
    bool dislodge = CanDislodge(target) && r < dislodgePreference;
    if (definition) {
        int sd = controller ? controller->ScoreDifferenceForPlayer(PlayerTag()) : 0;
        engine::Log::Info("Playing with definition SD " + std::to_string(sd));
        engine::Vector2 e = definition->precision.Random(sd);
        // Both errors are drawn though one is used, so the number of draws does not depend on the
        // choice. Their y becomes the offset along the court.
        engine::Vector2 dislodgeError = definition->dislodgePrecision.Random(sd);
        if (dislodge)
            DislodgeBall(*target, {dislodgeError.x, 0, dislodgeError.y});
        else
            ThrowBallTo(jack + Vector3(e.x, 0, e.y));
        return;
    }
    if (dislodge)
        DislodgeBall(*target);
    else
        ThrowBallTo(jack + precision.positionInRange());
}

Vector3 AIPlayer::BeyondBall(const BallBase& target) const {
    const ArrowController* aim = arrow.get();
    Vector3 o = aim ? aim->origin : IdleBallPosition;
    Vector3 offset = target.getBallPosition() - o;
    // A draw of 0.5 gives k = 1.5, so a ball 10 away from the origin is aimed at as if it lay 15
    // away on the same line.
    float k = 1 + dislodgeSpeed.RandomInRange();
    return o + offset.Normalized() * offset.Magnitude() * k;
}

void AIPlayer::DislodgeBall(const BallBase& target, Vector3 displacement) {
    ThrowBallTo(BeyondBall(target) + displacement);
}

void AIPlayer::DislodgeBall(const BallBase& target) {
    // Kept as a separate statement so that the speed is drawn before the error; within one sum C++
    // would leave that order open.
    Vector3 beyond = BeyondBall(target);
    ThrowBallTo(beyond + dislodgePrecision.positionInRange());
}

void AIPlayer::ThrowBallTo(Vector3 point) {
    throwTo = point;
    ArrowController* aim = arrow.get();
    const BallBase* held = ball.get();
    if (!aim || !held) {
        // Nothing to show the aim with: the launch still follows.
        time = 1;
        updateArrowPoint = false;
        StartRoutine(LaunchAfterAim());
        return;
    }
    // The arrow returns to rest before pointingTo is read, so the swing does not start from
    // wherever the previous throw left it.
    aim->PointToIdle();
    aim->SetOrigin(held->getBallPosition());
    startArrowPosition = aim->pointingTo;
    endArrowPosition = aim->worldPositionToArrowPosition(point, minArrowDistanceForBall(*held),
                                                         maxArrowDistanceForBall(*held));
    time = 0;
    float squared = (endArrowPosition - startArrowPosition).SqrMagnitude();
    // Makes the duration follow the distance: 6 units at speed 3 give 0.5 per second, a swing of
    // two seconds. A nearly zero distance takes one second instead of dividing by almost nothing.
    timeMult = squared < 1e-10f ? 1 : speed / std::sqrt(squared);
    updateArrowPoint = true;
    engine::Color color = PlayerColor();
    color.a = kArrowAlpha;
    aim->SetColor(color);
    aim->Show();
    aim->HideExtension(true);
}

void AIPlayer::Update() {
    if (!updateArrowPoint) return;
    time += engine::Time::DeltaTime() * timeMult;
    if (ArrowController* aim = arrow.get())
        aim->PointTo(Vector3::Slerp(startArrowPosition, endArrowPosition, std::clamp(time, 0.0f, 1.0f)));
    if (time < 1) return;
    // Cleared before the routine starts, so later frames return early and each swing launches
    // once.
    updateArrowPoint = false;
    StartRoutine(LaunchAfterAim());
}

engine::Routine AIPlayer::LaunchAfterAim() {
    co_yield engine::WaitForSeconds{kLaunchDelay};
    // Ball and arrow are looked up after the wait, as either may be gone by then. throwTo is also
    // read only now, so another ThrowBallTo during the delay would redirect this launch.
    if (BallBase* held = ball.get()) held->ThrowBallToPosition(throwTo);
    if (ArrowController* aim = arrow.get()) aim->Hide(true);
}
