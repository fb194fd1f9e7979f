#include "app/DisplaySource.h"

#include <optional>

#include "app/MatchCommands.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/display/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Table.h"
#include "engine/ui/TouchHandler.h"
#include "match/AIPlayer.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "match/MatchParameters.h"
#include "match/MatchUI.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/QZTapButton.h"
#include "ui/UIDialog.h"

using engine::SceneObject;

namespace app {
namespace {

bool Shows(const engine::Label& label) {
    if (!label.isActiveAndEnabled() || label.text().empty() || label.finalAlpha() <= 0) return false;
    engine::Vector3 scale = label.gameObject()->transform().lossyScale();
    return scale.x != 0 && scale.y != 0;
}

// Whether the object is a control a person taps (the toolkit's buttons and the game's own, on a hit
// area), and then whether it takes the tap now.
std::optional<bool> Tappable(const SceneObject& object) {
    if (!object.GetComponent<engine::HitArea>()) return std::nullopt;
    if (const auto* button = object.GetComponent<engine::Button>()) return button->isEnabled();
    if (const auto* button = object.GetComponent<engine::ButtonColor>()) return button->isEnabled();
    if (const auto* button = object.GetComponent<QZTapButton>())
        return button->enabled() && engine::InputCamera::TakesTouches(&object);
    // A component of the game's own that takes the touch (a career stage).
    for (const auto& component : object.Components())
        if (dynamic_cast<const engine::TouchHandler*>(component.get()) && component->isActiveAndEnabled())
            return engine::InputCamera::TakesTouches(&object);
    return std::nullopt;
}

// The visible labels under the object joined on one line; false when a control is among them.
bool CollectLabels(const engine::SceneObject& object, std::string& line) {
    if (!object.activeInHierarchy()) return true;
    if (Tappable(object)) return false;
    for (const auto* label : object.GetComponents<engine::Label>())
        if (Shows(*label)) line += (line.empty() ? "" : "  ") + label->text();
    for (const SceneObject* child : object.Children())
        if (!CollectLabels(*child, line)) return false;
    return true;
}

// The object's texts and buttons and those of everything under it, in the order of the hierarchy; a
// button's labels are its caption, not texts of their own.
void Collect(const SceneObject& object, engine::DisplayLayer& layer) {
    if (!object.activeInHierarchy()) return;
    if (std::optional<bool> enabled = Tappable(object)) {
        engine::DisplayButton shown;
        for (const auto* label : object.GetComponentsInChildren<engine::Label>())
            if (Shows(*label)) shown.label += (shown.label.empty() ? "" : "\n") + label->text();
        shown.enabled = *enabled;
        shown.object = const_cast<SceneObject*>(&object);
        layer.buttons.push_back(std::move(shown));
        return;
    }
    // A row of a table that holds no control reads as one line.
    if (const SceneObject* parent = object.parent(); parent && parent->GetComponent<engine::Table>()) {
        std::string line;
        if (CollectLabels(object, line)) {
            if (!line.empty()) layer.texts.push_back(std::move(line));
            return;
        }
    }
    for (const auto* label : object.GetComponents<engine::Label>())
        if (Shows(*label)) layer.texts.push_back(label->text());
    for (const SceneObject* child : object.Children()) Collect(*child, layer);
}

// The menus' shared top bar shows with the screen under it: its counters and the present come after the
// screen's own buttons.
void AddTopBar(std::vector<engine::DisplayLayer>& layers) {
    const TopPanel* bar = TopPanel::Default();
    if (!bar || layers.empty() || layers.back().dialog || !bar->gameObject()->activeInHierarchy()) return;
    engine::DisplayLayer shown;
    Collect(*bar->gameObject(), shown);
    engine::DisplayLayer& top = layers.back();
    top.texts.insert(top.texts.begin(), shown.texts.begin(), shown.texts.end());
    top.buttons.insert(top.buttons.end(), shown.buttons.begin(), shown.buttons.end());
}

std::vector<engine::DisplayLayer> Layers() {
    std::vector<engine::DisplayLayer> layers;
    const NavigationManager* navigation = NavigationManager::instance.get();
    if (!navigation) return layers;
    for (const HistoryObject& entry : navigation->history) {
        const SceneObject* object = entry.layerObject.get();
        if (!object || !object->activeInHierarchy()) continue;
        engine::DisplayLayer layer;
        layer.name = object->name();
        layer.dialog = entry.isModal || object->GetComponent<UIDialog>();
        Collect(*object, layer);
        layers.push_back(std::move(layer));
    }
    AddTopBar(layers);
    return layers;
}

engine::CourtPoint OnCourt(engine::Vector3 point) {
    return {point.x, point.z};
}

bool IsActive(const BallBase* ball) {
    return ball && ball->gameObject()->activeInHierarchy();
}

// Where the ball in hand is going: the human's arrow as it points now, the computer's chosen spot.
std::optional<engine::CourtPoint> AimOf(const PlayerBase* player) {
    const BallBase* held = player ? player->ball.get() : nullptr;
    const ArrowController* arrow = player ? player->arrow.get() : nullptr;
    if (!held || !arrow || arrow->isHidden()) return std::nullopt;
    if (const auto* human = dynamic_cast<const HumanPlayer*>(player)) {
        if (!human->inThrow) return std::nullopt;
        return OnCourt(arrow->worldPosition(human->minArrowDistanceForBall(*held),
                                            human->maxArrowDistanceForBall(*held)));
    }
    if (const auto* computer = dynamic_cast<const AIPlayer*>(player)) return OnCourt(computer->throwTo);
    return std::nullopt;
}

engine::DisplayCourt CourtOf(const MatchController& match) {
    engine::DisplayCourt court;
    court.minX = -Court::halfWidth;
    court.maxX = Court::halfWidth;
    court.minZ = Court::endZ;
    court.maxZ = Court::backZ;
    // Where a ball waits in hand; aims behind it are no throws.
    court.stopLineZ = Court::throwLineZ;
    if (IsActive(match.jack.get())) court.jack = OnCourt(match.jack->getBallPosition());
    for (const auto& ref : match.thrown) {
        const BallBase* ball = ref.get();
        if (!IsActive(ball)) continue;
        engine::DisplayBall shown;
        shown.position = OnCourt(ball->getBallPosition());
        shown.owner = ball->PlayerTag();
        if (const PlayerBase* owner = match.Player(ball->PlayerTag())) shown.color = owner->PlayerColor();
        court.balls.push_back(shown);
    }
    court.aimTarget = AimOf(match.Player(MatchController::InitParameters()->activePlayerTag));
    court.inMotion = !match.isAllBallsStill() || MatchCommands::Dragging();
    return court;
}

engine::DisplayHud HudOf(const MatchController& match) {
    engine::DisplayHud hud;
    auto settings = MatchController::InitParameters();
    const std::string names[] = {settings->player1Name, settings->player2Name};
    for (int tag = 0; tag < 2; ++tag) {
        auto& player = hud.players[static_cast<size_t>(tag)];
        player.name = names[tag];
        player.score = match.playerScores[static_cast<size_t>(tag)];
        if (const PlayerBase* owner = match.Player(tag)) player.color = owner->PlayerColor();
    }
    // Nobody's turn before the first frame: the start text says who begins.
    hud.turn = match.framesCount > 0 ? settings->activePlayerTag : -1;
    // The centre text while it shows (its panel is scaled to nothing between texts).
    if (const MatchUI* ui = match.ui.get())
        if (const engine::Label* label = ui->messageLabel.get(); label && Shows(*label))
            hud.text = label->text();
    return hud;
}

}  // namespace

engine::DisplaySnapshot TakeSnapshot() {
    engine::DisplaySnapshot snapshot;
    snapshot.scene = engine::SceneManager::ActiveSceneName();
    snapshot.layers = Layers();
    // Found by name: MatchController::Instance logs at every call.
    if (const auto* match = SceneObject::FindComponent<MatchController>("MatchController");
        match && match->gameObject()->activeInHierarchy()) {
        snapshot.court = CourtOf(*match);
        snapshot.hud = HudOf(*match);
    }
    return snapshot;
}

void InstallDisplaySource() {
    engine::Display::SetSource(&TakeSnapshot);
}

}  // namespace app
