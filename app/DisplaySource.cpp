#include "app/DisplaySource.h"

#include <optional>

#include "app/LocalMatchCommands.h"
#include "app/MatchCommands.h"
#include "app/PhysicsBench.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/display/CommandConsole.h"
#include "engine/display/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/NativeTextBox.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Table.h"
#include "engine/ui/TouchHandler.h"
#include "match/AIPlayer.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/BocceBall.h"
#include "match/Court.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/GameScreenMessage.h"
#include "match/HumanBoccePlayer.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "match/MessageMenu.h"
#include "match/UIPlayerScoreBoard.h"
#include "screens/StoryActor.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/QZInput.h"
#include "ui/QZTapButton.h"
#include "ui/UIDialog.h"

using engine::SceneObject;

namespace app {
namespace {

// A label shows its text while it is active and enabled, neither it nor a panel above it has no alpha, and
// neither its object nor one above is scaled to nothing across or up: the factors of its final alpha and
// scale, which the scene changes follow.
bool Shows(const engine::Label& label) {
    if (!label.isActiveAndEnabled() || label.text().empty() || label.alpha() <= 0) return false;
    for (const SceneObject* object = label.gameObject(); object; object = object->parent()) {
        const engine::Vector3 scale = object->transform().localScale();
        if (scale.x == 0 || scale.y == 0) return false;
        if (const auto* panel = object->GetComponent<engine::Panel>(); panel && panel->alpha() <= 0)
            return false;
    }
    return true;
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

// A story line being typed out reads whole: a log shows each line once, not once per letter.
std::string TextOf(const engine::Label& label) {
    const SceneObject* parent = label.gameObject()->parent();
    const auto* panel = parent ? parent->GetComponent<StoryActor>() : nullptr;
    if (panel && panel->text.get() == &label && !panel->speechDone) return panel->Line();
    return label.text();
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
        if (Shows(*label)) layer.texts.push_back(TextOf(*label));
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

// The ball (or jack) the player on turn holds for the throw, or null.
const BallBase* HeldBall(const MatchController& match) {
    const PlayerBase* player = match.Player(MatchController::InitParameters()->activePlayerTag);
    const BallBase* held = player ? player->ball.get() : nullptr;
    return held && held->isInHand() ? held : nullptr;
}

engine::DisplayCourt CourtOf(const MatchController& match) {
    engine::DisplayCourt court;
    court.minX = -Court::halfWidth;
    court.maxX = Court::halfWidth;
    court.minZ = Court::endZ;
    court.maxZ = Court::backZ;
    // Where a ball waits in hand; aims behind it are no throws.
    court.stopLineZ = Court::throwLineZ;
    const BallBase* held = HeldBall(match);
    if (IsActive(match.jack.get()) && match.jack.get() != held)
        court.jack = OnCourt(match.jack->getBallPosition());
    for (const auto& ref : match.thrown) {
        const BallBase* ball = ref.get();
        if (!IsActive(ball) || ball == held) continue;
        engine::DisplayBall shown;
        shown.position = OnCourt(ball->getBallPosition());
        shown.owner = ball->PlayerTag();
        if (const PlayerBase* owner = match.Player(ball->PlayerTag())) shown.color = owner->PlayerColor();
        court.balls.push_back(shown);
    }
    const int active = MatchController::InitParameters()->activePlayerTag;
    if (held) {
        engine::DisplayHeldBall shown;
        shown.position = OnCourt(held->getBallPosition());
        shown.owner = active;
        shown.jack = held->isJack();
        if (const PlayerBase* owner = match.Player(active)) shown.color = owner->PlayerColor();
        court.inHand = shown;
    }
    court.aimTarget = AimOf(match.Player(active));
    court.inMotion = !match.isAllBallsStill() || MatchCommands::Dragging();
    return court;
}

// The HUD's own controls read as a layer under the screens (only the quick-message button, which shows in
// the legacy online match), and the quick-message menu while open as one above them.
void AddHudLayers(const MatchUI& ui, std::vector<engine::DisplayLayer>& layers) {
    if (const MessageMenu* menu = ui.msgMenu.get();
        menu && menu->window && menu->window->activeInHierarchy()) {
        engine::DisplayLayer shown;
        shown.name = "MessageMenu";
        shown.dialog = true;
        Collect(*menu->window, shown);
        layers.push_back(std::move(shown));
    }
    const SceneObject* button = ui.opponentMessageButton.get();
    if (!button || !button->activeInHierarchy()) return;
    engine::DisplayLayer shown;
    shown.name = "MatchUI";
    Collect(*button, shown);
    layers.insert(layers.begin(), std::move(shown));
}

// What the HUD's first pair of boards and its centre text show: the names, the confirmed points, the lit
// board of the player on turn (none while both or neither are lit, as before the first frame).
engine::DisplayHud HudOf(const MatchUI& ui) {
    engine::DisplayHud hud;
    int lit = 0;
    for (int tag = 0; tag < 2; ++tag) {
        const UIPlayerScoreBoard* board = ui.Board(0, tag);
        if (!board) continue;
        auto& player = hud.players[static_cast<size_t>(tag)];
        if (const engine::Label* name = board->name.get(); name && Shows(*name)) player.name = name->text();
        player.score = board->ShownPoints();
        player.color = board->colour;
        if (board->ShownActive()) {
            hud.turn = tag;
            ++lit;
        }
    }
    if (lit != 1) hud.turn = -1;
    // The centre text while it shows (its panel is scaled to nothing between texts).
    if (const engine::Label* label = ui.messageLabel.get(); label && Shows(*label)) hud.text = label->text();
    return hud;
}

// `type`: the top screen's first text field that shows takes the tap that opens its text box.
bool OpenTextField() {
    const NavigationManager* navigation = NavigationManager::instance.get();
    const SceneObject* top = navigation ? navigation->TopLayer() : nullptr;
    if (!top || !top->activeInHierarchy()) return false;
    for (QZInput* field : top->GetComponentsInChildren<QZInput>()) {
        if (!field->isActiveAndEnabled()) continue;
        field->OnClick();
        return engine::NativeTextBox::isOpen();
    }
    return false;
}

// The court and the displays of the action-queue match, as the classic match's are shown.
void AddLocalMatch(const GameScreen& screen, engine::DisplaySnapshot& snapshot) {
    using OrvaneGames::Bocce::V2::BocceBall;
    const GameArguments& ga = *screen.ga;
    const GameMechanicsUI* ui = ga.ui.get();
    if (!ui || !ui->gameObject()->activeInHierarchy()) return;
    std::shared_ptr<OrvaneGames::Bocce::V2::GameContainer> container = ga.gameContainer.lock();
    const auto* turn = container ? container->currentTurnParams.get() : nullptr;
    const auto thrower = turn ? turn->player.lock() : nullptr;
    const auto* human = dynamic_cast<const OrvaneGames::Bocce::V2::HumanBoccePlayer*>(thrower.get());
    const BocceBall* held = human && human->isInTurn() ? human->turn.ball.get() : nullptr;
    const engine::Vector3 offset = ga.worldOffset;
    auto onCourt = [&](engine::Vector3 p) { return OnCourt(p - offset); };

    engine::DisplayCourt court;
    court.minX = -Court::halfWidth;
    court.maxX = Court::halfWidth;
    court.minZ = Court::endZ;
    court.maxZ = Court::backZ;
    court.stopLineZ = Court::throwLineZ;
    bool moving = false;
    for (size_t i = 0; i < ui->balls.size(); ++i) {
        const BocceBall* ball = ui->balls[i].get();
        if (!ball || ball == held || !ball->gameObject()->activeInHierarchy() || ball->isDestroyed) continue;
        if (!ball->isFrozen()) moving = true;
        if (i == 0) {
            court.jack = onCourt(ball->transform().position());
            continue;
        }
        engine::DisplayBall shown;
        shown.position = onCourt(ball->transform().position());
        shown.owner = ball->playerIndex();
        if (const auto owner = ga.Player(ball->playerIndex())) shown.color = owner->data.color;
        court.balls.push_back(shown);
    }
    if (held) {
        engine::DisplayHeldBall shown;
        shown.position = onCourt(held->transform().position());
        shown.owner = thrower->data.playerIndex;
        shown.jack = turn->isTargetBall;
        shown.color = thrower->data.color;
        court.inHand = shown;
    }
    court.inMotion = moving || LocalMatchCommands::Dragging();
    snapshot.court = court;

    engine::DisplayHud hud;
    for (size_t i = 0; i < 2 && i < ga.players.size(); ++i) {
        auto& player = hud.players[i];
        const auto& each = ga.players[i];
        if (!each) continue;
        player.name = each->data.profile.Name;
        player.color = each->data.color;
        if (turn) player.score = turn->Score(static_cast<int>(i));
    }
    if (thrower && human && human->isInTurn()) hud.turn = thrower->data.playerIndex;
    // The central message first (scores, the closing text), else the side message of the turn.
    auto shownText = [](const engine::Label* label) {
        return label && Shows(*label) ? label->text() : std::string();
    };
    if (const GameScreenCentralMessage* central = screen.centralMessage.get())
        hud.text = shownText(central->label.get());
    for (const auto& message : screen.messages)
        if (hud.text.empty() && message) hud.text = shownText(message->label.get());
    snapshot.hud = hud;
}

// What a walk of the scene found: the layers, and the matches and the bench whose courts are read anew
// each time. It holds as long as the scene changes count does.
struct Walked {
    std::optional<uint64_t> at;
    std::vector<engine::DisplayLayer> layers;
    // Found by name: MatchController::Instance logs at every call.
    engine::Ref<MatchController> match;
    engine::Ref<GameScreen> localMatch;
    engine::Ref<SceneObject> bench;

    // Balls roll, aims move and the HUD counts by themselves: such a picture may change every frame.
    bool Live() const { return match || localMatch || bench; }
};

const Walked& Walk() {
    static Walked walked;
    const uint64_t now = engine::SceneChanges::Count();
    if (walked.at == now) return walked;
    walked.layers = Layers();
    walked.match = SceneObject::FindComponent<MatchController>("MatchController");
    walked.localMatch = SceneObject::FindComponent<GameScreen>("GameScreen");
    walked.bench = SceneObject::Find(kPhysicsBenchScene);
    walked.at = now;
    return walked;
}

std::optional<uint64_t> SnapshotStamp() {
    const Walked& walked = Walk();
    if (walked.Live()) return std::nullopt;
    return walked.at;
}

}  // namespace

engine::DisplaySnapshot TakeSnapshot() {
    const Walked& walked = Walk();
    engine::DisplaySnapshot snapshot;
    snapshot.scene = engine::SceneManager::ActiveSceneName();
    snapshot.layers = walked.layers;
    if (const MatchController* match = walked.match.get();
        match && match->gameObject()->activeInHierarchy()) {
        snapshot.court = CourtOf(*match);
        if (const MatchUI* ui = match->ui.get()) {
            snapshot.hud = HudOf(*ui);
            AddHudLayers(*ui, snapshot.layers);
        }
    } else if (const GameScreen* screen = walked.localMatch.get();
               screen && screen->ga && screen->gameObject()->activeInHierarchy()) {
        AddLocalMatch(*screen, snapshot);
    }
    if (!snapshot.court && walked.bench) snapshot.court = PhysicsBenchCourt();
    return snapshot;
}

void InstallDisplaySource() {
    engine::Display::SetSource(&TakeSnapshot, &SnapshotStamp);
    engine::CommandConsole::openTextBox = &OpenTextField;
}

}  // namespace app
