/*
 * Builds the match scenes entirely in code and registers their builders with the scene manager.
 * BuildMatchScene puts up the court view, the HUD, the navigation stack and last the controller,
 * whose waking starts the match with what was built before it. BuildLocalMatchScene shares the
 * court view and navigation, then leaves the rest to BuildLocalMatchObjects. Objects that act on
 * waking are created inactive, filled in and then activated, so the order of lines inside a
 * builder matters. Much of the HUD starts hidden and is reached through pointers stored on
 * MatchUI.
 */
#include "app/MatchScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/LocalMatchScene.h"
#include "app/MatchCommands.h"
#include "app/MenuScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Tween.h"
#include "match/AreaMarkerController.h"
#include "match/ArenaPrefabs.h"
#include "match/ArrowController.h"
#include "match/BallPrefabs.h"
#include "match/CameraBehaviour.h"
#include "match/CareerWinDialog.h"
#include "match/Court.h"
#include "match/DisconnectMessageController.h"
#include "match/MatchUI.h"
#include "match/MessageButton.h"
#include "match/MessageMenu.h"
#include "match/MultiplayerGameDone.h"
#include "match/QZTimelineItems.h"
#include "match/RematchMessageMenu.h"
#include "match/UIPlayerScoreBoard.h"
#include "match/WinDialogUI.h"
#include "online/screens/LegacyLeaderboardDisplays.h"
#include "online/screens/MultiplayerMatchController.h"
#include "screens/LeaderboardPositionDisplay.h"
#include "screens/LeaderboardsPrefabs.h"
#include "screens/UIBocceBall.h"
#include "ui/InputControl.h"
#include "ui/LoadingLayer.h"
#include "ui/MessageDisplay.h"
#include "ui/NavigationManager.h"
#include "ui/QZTapButton.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIDialog.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using engine::Vector3;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace app {
namespace {

// Behind and above the throw line, tilted down so that the bottom centre of the view lies on the aim
// plane at the throw line: a ball waits in hand there, and the far end stays in view.
constexpr Vector3 kCameraPosition{0, 2.5f, Court::backZ};
// The height, the pitch and the field of view belong together. Taken vertically, a field of 60
// puts the bottom edge 30 degrees below the centre, so it looks 15 + 30 = 45 degrees down and
// falls one unit for each unit forward. Changing one of them moves the point where a ball in hand
// appears.
constexpr float kCameraPitchDegrees = 15;
constexpr float kCameraFieldOfView = 60;

}  // namespace

// A null parent puts the camera at the top of the scene. The split-screen copies pass false for
// tagMain, so their cameras do not carry the MainCamera tag. The position is set in world space,
// so a parent that is to be shifted has to be moved after this call.
CameraBehaviour* BuildCamera(SceneObject* parent, bool tagMain) {
    SceneObject* object = SceneObject::Create("Main Camera", parent);
    if (tagMain) object->SetTag("MainCamera");
    object->transform().SetPosition(kCameraPosition);
    // Turns the pitch into a drop per unit of distance: tan(15 degrees) is about 0.268, so the
    // camera looks at a point one unit towards negative z and 0.268 lower, which tilts it down by
    // exactly the pitch.
    const float drop = std::tan(kCameraPitchDegrees * engine::Mathf::Deg2Rad);
    object->transform().LookAt(kCameraPosition + Vector3(0, -drop, -1));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kCameraFieldOfView);
    auto* behaviour = object->AddComponent<CameraBehaviour>();
    behaviour->MyCamera = camera;
    return behaviour;
}

ArrowController* BuildArrow(SceneObject* parent) {
    // Filled in before it wakes: waking hides the arrow, its extension line included.
    SceneObject* object = SceneObject::Create("Arrow", parent);
    object->SetActive(false);
    // Waking moves it forward by half its body: its origin is then where a ball waits in hand.
    constexpr float kBodyLength = 1;
    object->transform().SetPosition({0, Court::aimPlaneHeight, Court::throwLineZ - kBodyLength / 2});
    // The head and the body share this one material, so a change of its colour shows on both
    // parts.
    auto material = std::make_shared<engine::Material>("Arrow");
    // The model runs along local +z: a body that stretches and a head at its end.
    SceneObject* head = SceneObject::Create("ArrowHead", object);
    head->transform().SetLocalScale({0.3f, 0.05f, 0.3f});
    head->AddComponent<engine::Renderer>()->SetSharedMaterial(material);
    SceneObject* body = SceneObject::Create("ArrowBody", object);
    // The same constant also sets the start position above, so a longer body keeps its place
    // relative to the throw line.
    body->transform().SetLocalScale({0.1f, 0.05f, kBodyLength});
    body->AddComponent<engine::Renderer>()->SetSharedMaterial(material);
    auto* arrow = object->AddComponent<ArrowController>();
    auto* line = SceneObject::Create("Extension", object)->AddComponent<engine::Sprite>();
    // No height yet: the extension line has its width of 8 but nothing to show until it is given a
    // length.
    line->SetDimensions(8, 0);
    arrow->extensionSprite = line;
    // Under an inactive parent this sets the arrow's own state but does not wake it; it then wakes
    // together with the parent, as it does under a court holder.
    object->SetActive(true);
    return arrow;
}

AreaMarkerController* BuildAreaMarker(SceneObject* parent) {
    SceneObject* object = SceneObject::Create("AreaMarker", parent);
    // Raised 0.01 above the floor so that the two surfaces do not lie in the same plane and
    // flicker through each other.
    object->transform().SetPosition({0, Court::floorTop + 0.01f, 0});
    // Made anew on each call, so tinting one marker leaves the markers of other courts alone. An
    // alpha of 0.5 lets the court show through.
    auto material = std::make_shared<engine::Material>("AreaMarker");
    material->SetColor("_TintColor", {1, 1, 1, 0.5f});
    object->AddComponent<engine::Renderer>()->SetSharedMaterial(material);
    return object->AddComponent<AreaMarkerController>();
}

namespace {

// ---- the HUD ------------------------------------------------------------------------------------------

template <class W>
W* AddWidget(SceneObject* parent, const char* name) {
    return SceneObject::Create(name, parent)->AddComponent<W>();
}

// The layer sprite is a template and stays switched off, so an icon shows nothing until a ball is
// set on it.
UIBocceBall* AddBallIcon(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::Widget>()->SetDimensions(64, 64);
    auto* icon = object->AddComponent<UIBocceBall>();
    icon->spriteTemplate = AddWidget<engine::Sprite>(object, "Layer");
    icon->spriteTemplate->gameObject()->SetActive(false);
    return icon;
}

// Makes a bare button with no caption and with the hit area's default size; callers that want a
// caption add a label to the returned object.
QZTapButton* AddButton(SceneObject* parent, const char* name, std::function<void()> onClick) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::HitArea>();
    auto* button = object->AddComponent<QZTapButton>();
    button->onClick.push_back(std::move(onClick));
    return button;
}

// Starts hidden and is returned that way. Its sprite and label are wired while it is inactive, so
// both are in place when it first shows.
MessageDisplay* AddBubble(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->SetActive(false);
    auto* bubble = object->AddComponent<MessageDisplay>();
    bubble->bck = AddWidget<engine::Sprite>(object, "Background");
    bubble->label = AddWidget<engine::Label>(object, "Label");
    return bubble;
}

// Enough point slots for the largest target a match can have.
constexpr int kPointSlots = 10;
constexpr int kDotSize = 16;

UIPlayerScoreBoard* BuildScoreBoard(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* board = object->AddComponent<UIPlayerScoreBoard>();
    board->bck = AddWidget<engine::Sprite>(object, "Background");
    board->topLayer = AddWidget<engine::Sprite>(object, "TopLayer");
    board->flag = AddWidget<engine::Sprite>(object, "Flag");
    board->name = AddWidget<engine::Label>(object, "Name");
    board->timer = AddWidget<engine::Label>(object, "Timer");
    SceneObject* score = SceneObject::Create("Score", object);
    // The slots are made in order, Slot0 to Slot9, with a dot inside each. A target above
    // kPointSlots would need more of them.
    for (int i = 0; i < kPointSlots; ++i) {
        SceneObject* slot = SceneObject::Create("Slot" + std::to_string(i), score);
        slot->AddComponent<engine::Sprite>();
        auto* dot = AddWidget<engine::Sprite>(slot, "Dot");
        // The dot starts at 8 by 8 and the tweens below take it to 16 by 16 in 0.3 seconds. The
        // start size and the tweens' from values must agree, or the dot would jump when the tweens
        // begin.
        dot->SetDimensions(kDotSize / 2, kDotSize / 2);
        // The scored dot grows to full size.
        auto* width = dot->gameObject()->AddComponent<engine::TweenWidth>();
        auto* height = dot->gameObject()->AddComponent<engine::TweenHeight>();
        for (auto* tween : {static_cast<engine::Tweener*>(width), static_cast<engine::Tweener*>(height)}) {
            tween->duration = 0.3f;
            // Left off at first, otherwise all the dots would grow as soon as the scene starts
            // rather than when a point is scored.
            tween->SetEnabled(false);
        }
        width->from = height->from = kDotSize / 2;
        width->to = height->to = kDotSize;
    }
    board->score = score;
    SceneObject* balls = SceneObject::Create("Balls", object);
    for (int i = 0; i < 4; ++i)
        board->ballsList.emplace_back(AddBallIcon(balls, ("Ball" + std::to_string(i)).c_str()));
    board->balls = balls;
    board->ballColors = {
        {0.5f, engine::Color::green()}, {0.8f, engine::Color::yellow()}, {1, engine::Color::red()}};
    return board;
}

// A button the whole screen wide: a tap anywhere takes it.
UIPrefabs::CaptionedButton AddScreenButton(SceneObject* parent, const char* name, const std::string& caption,
                                           std::function<void()> onClick) {
    // The shared helper makes the button with its own hit area, which is then widened to the
    // screen size read at this moment. The button's object must have a hit area, since the result
    // is used unchecked.
    UIPrefabs::CaptionedButton button = UIPrefabs::AddButton(parent, name, caption, std::move(onClick));
    button.object->GetComponent<engine::HitArea>()->size = {static_cast<float>(engine::Screen::width()),
                                                            static_cast<float>(engine::Screen::height()), 0};
    return button;
}

// The length is set here and does not come from the items, so a timeline without items, such as
// PronounceWinner, still lasts its full time and works as a pause.
engine::Timeline* AddTimeline(SceneObject* parent, const char* name, float seconds) {
    auto* timeline = SceneObject::Create(name, parent)->AddComponent<engine::Timeline>();
    timeline->SetDuration(seconds);
    return timeline;
}

template <class Item>
TimelineItemRef<Item> AddItem(engine::Timeline* timeline, float start, float duration) {
    // The item lives in the timeline, so the returned reference carries the timeline together with
    // the item's address. A duration of 0 makes an event that happens at its start time.
    Item& item = timeline->AddItem<Item>();
    item.startTime = start;
    item.duration = duration;
    return {timeline, &item};
}

// The result screen: the two players, the winnings that fly to the winner, the level bar and its
// texts, the prompt, and the rematch controls of the online match. Its timelines run about three seconds
// for a win with a level-up.
void BuildResultScreen(SceneObject* parent, MatchUI* hud) {
    SceneObject* root = SceneObject::Create("GameDone", parent);
    root->SetActive(false);
    auto* screen = root->AddComponent<MultiplayerGameDone>();
    // Held as a reference so that the rematch button's callback can find out at the tap whether
    // the HUD is still there.
    engine::Ref<MatchUI> owner(hud);

    // The flag, name, star and level of a player are children of this position object, so moving
    // it moves the player's whole group. The two stand 200 to either side of the centre.
    screen->player1Pos = SceneObject::Create("Player1Pos", root);
    screen->player1Pos->transform().SetLocalPosition({-200, 100, 0});
    screen->player2Pos = SceneObject::Create("Player2Pos", root);
    screen->player2Pos->transform().SetLocalPosition({200, 100, 0});
    screen->flag1 = AddWidget<engine::Sprite>(screen->player1Pos.get(), "Flag");
    screen->name1 = AddLabel(screen->player1Pos.get(), "Name");
    screen->flag2 = AddWidget<engine::Sprite>(screen->player2Pos.get(), "Flag");
    screen->name2 = AddLabel(screen->player2Pos.get(), "Name");
    screen->star1 = SceneObject::Create("Star1", screen->player1Pos.get());
    screen->player1Level = AddLabel(screen->star1.get(), "Level");
    screen->star2 = SceneObject::Create("Star2", screen->player2Pos.get());
    screen->player2Level = AddLabel(screen->star2.get(), "Level");

    // The coins have an object of their own because the AddCoins timeline moves them on their own,
    // without the winnings label.
    SceneObject* money = SceneObject::Create("Money", root);
    AddWidget<engine::Sprite>(money, "Coins");
    AddLabel(root, "WinningsCaption", "Coins won");
    screen->winLabel = AddLabel(root, "Winnings");
    screen->levelTitle = AddLabel(root, "LevelName");
    screen->levelSubtitle = AddLabel(root, "Level");
    screen->levelSlider = AddWidget<engine::Sprite>(root, "LevelBar");
    // With the player's star, hidden in the classic match.
    screen->playerStarMatch = AddLabel(screen->star1.get(), "MatchLevel");
    // Its timelines are played by no showing, so it stays hidden.
    SceneObject* mission = SceneObject::Create("Mission", root);
    mission->SetActive(false);
    screen->missionTitle = AddLabel(mission, "Name");
    screen->missionFill = AddWidget<engine::Sprite>(mission, "Bar");
    SceneObject* warning = SceneObject::Create("NotCounting", root);
    AddLabel(warning, "Label", "Not counting in the leaderboards");
    warning->SetActive(false);
    screen->notCountingInLeaderboardsWarning = warning;
    // The players' leaderboard positions: hidden until the online match fetches them.
    auto* positions = root->AddComponent<LegacyLeaderboardDisplays>();
    // Each pair joins a display field with the player it belongs to, so one loop body fills both
    // fields through their addresses.
    for (auto [display, parentObject] : {std::pair(&positions->display1, screen->player1Pos.get()),
                                         std::pair(&positions->display2, screen->player2Pos.get())}) {
        *display = LeaderboardsPrefabs::AddPositionDisplay(parentObject, "LeaderboardPosition");
        (*display)->gameObject()->SetActive(false);
    }

    // The match is read at the tap and not stored, because the controller is built after the HUD
    // and does not exist yet at this point.
    UIPrefabs::CaptionedButton rematch = AddScreenButton(root, "RematchButton", "Rematch", [owner] {
        if (owner && owner->match) owner->match->onRematch(true);
    });
    // AddScreenButton made the button as wide as the screen. It is cut back to 200 by 60 here, or
    // it would take the taps meant for the continue prompt and the message button.
    rematch.object->GetComponent<engine::HitArea>()->size = {200, 60, 0};
    screen->rematchButton = rematch.object->AddComponent<engine::Sprite>();
    screen->rematchButtonLabel = rematch.caption;
    screen->messageRematchButton =
        AddButton(root, "MessageButton", Tap(hud, &MatchUI::OnMessagesOpen))->gameObject();
    SceneObject* prompt =
        AddScreenButton(root, "Continue", "Continue", Tap(screen, &MultiplayerGameDone::OnContinue)).object;
    // Hidden at first, so a tap during the animations cannot reach OnContinue before the prompt
    // appears.
    prompt->SetActive(false);
    screen->touchToContinue = prompt;

    // The win with a level-up uses PronounceWinner, AddCoins, AddSkill, NewSkillLevel and
    // ExitSkillLevel: 1 + 0.6 + 0.8 + 0.6 + 0.3 = 3.3 seconds. Typed commands wait for the end of
    // this, so longer timelines hold them longer too.
    screen->pronounceWinner = AddTimeline(root, "PronounceWinner", 1);
    engine::Timeline* coins = AddTimeline(root, "AddCoins", 0.6f);
    screen->addCoins = coins;
    screen->toWinnerMoney = AddItem<QZTweenPositionObjects>(coins, 0, 0.5f);
    // The object that moves is also the place it starts from, so the coins set off from where they
    // stand. The end of the flight is left open here, since the winner is not known when the scene
    // is built.
    screen->toWinnerMoney->object = money;
    screen->toWinnerMoney->fromTrans = money;
    // Placed at 0.5 seconds, just as the coin flight ends, so the label's event falls on the
    // landing. The timeline runs to 0.6 and leaves 0.1 seconds after it.
    screen->toWinnerLabel = AddItem<QZActionMatchPositionEvent>(coins, 0.5f, 0);
    screen->toWinnerLabel->transform = screen->winLabel->gameObject();
    engine::Timeline* skill = AddTimeline(root, "AddSkill", 0.8f);
    screen->addSkill = skill;
    // Lasts as long as its timeline, 0.8 seconds; if one is changed the other has to follow, or
    // the bar stops early or is cut off.
    screen->tweenFill = AddItem<QZTweenFill>(skill, 0, 0.8f);
    screen->tweenFill->widget = screen->levelSlider;
    screen->tweenFill->easeType = engine::EaseType::OutQuad;
    engine::Timeline* newLevel = AddTimeline(root, "NewSkillLevel", 0.6f);
    screen->newSkillLevel = newLevel;
    // This event and the next both stand at time 0, so the level's name and its number change
    // together. Their texts are not given here; only the target labels are.
    screen->setLevelText = AddItem<QZActionSetTextEvent>(newLevel, 0, 0);
    screen->setLevelText->to = screen->levelTitle;
    screen->nextLevelTextLevel = AddItem<QZActionSetTextEvent>(newLevel, 0, 0);
    screen->nextLevelTextLevel->to = screen->levelSubtitle;
    screen->exitSkillLevel = AddTimeline(root, "ExitSkillLevel", 0.3f);
    engine::Timeline* missionProgress = AddTimeline(root, "MissionAnim", 0.6f);
    screen->missionAnim = missionProgress;
    screen->tweenMissionFill = AddItem<QZTweenFill>(missionProgress, 0, 0.6f);
    screen->tweenMissionFill->widget = screen->missionFill;
    screen->missionPassedAnim = AddTimeline(root, "MissionPassedAnim", 0.5f);
    screen->missionExitAnim = AddTimeline(root, "MissionExitAnim", 0.3f);
    // BuildController relies on this pointer to find the leaderboard displays, and typed commands
    // use it to tell whether the match's end is still playing.
    hud->gameDone = screen;
}

// The career dialog: its texts, three stars, the two prizes and the continue button, on a panel that
// slides in from below.
void BuildCareerDialog(SceneObject* parent, MatchUI* hud) {
    SceneObject* root = SceneObject::Create("CareerWinDialog", parent);
    root->SetActive(false);
    auto* dialog = root->AddComponent<CareerWinDialog>();
    // A child of its own, so the slide, scale and fade act on the panel while the root merely
    // switches the dialog on and off.
    SceneObject* panel = SceneObject::Create("Panel", root);
    dialog->panel = panel->AddComponent<engine::Panel>();
    // The panel begins 300 below its place, at 80 percent of its size and fully transparent, and
    // reaches its final state in 0.3 seconds along the ease curve.
    dialog->initialPanelOffset = {0, -300, 0};
    dialog->initialScale = 0.8f;
    dialog->initialAlpha = 0;
    dialog->slideInDuration = 0.3f;
    dialog->easeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    dialog->titleLabel = AddLabel(panel, "Title");
    dialog->subtitleLabel = AddLabel(panel, "Subtitle");
    dialog->textLabel = AddLabel(panel, "Text");
    SceneObject* stars = SceneObject::Create("Stars", panel);
    for (int i = 0; i < 3; ++i)
        dialog->stars.emplace_back(AddWidget<engine::Sprite>(stars, ("Star" + std::to_string(i)).c_str()));
    dialog->dominatedLabel = AddLabel(panel, "Dominated", "Dominated!");
    dialog->starsLabel = AddLabel(panel, "NewStars");
    dialog->coinsLabel = AddLabel(panel, "Coins");
    AddScreenButton(panel, "Continue", "Continue", Tap(dialog, &CareerWinDialog::OnContinue));
    // The centre text and the ball icon would show through.
    dialog->objectsToHideWhenVisible = {hud->messagePanel};
    if (hud->bottomBocceBall)
        dialog->objectsToHideWhenVisible.emplace_back(hud->bottomBocceBall->gameObject());
    hud->careerWinDialog = dialog;
}

// The simple result dialog, which nothing opens.
void BuildWinDialog(SceneObject* parent, MatchUI* hud) {
    SceneObject* root = SceneObject::Create("WinDialog", parent);
    auto* dialog = root->AddComponent<WinDialogUI>();
    // Only the window is hidden; the root with the component on it stays active, so the dialog
    // itself wakes together with the HUD.
    SceneObject* window = SceneObject::Create("Window", root);
    window->SetActive(false);
    dialog->window = window;
    dialog->scoreText = AddLabel(window, "Score");
    dialog->coinsText = AddLabel(window, "Coins");
    dialog->ranksText = AddLabel(window, "Level");
    dialog->bodyText = AddLabel(window, "Text");
    AddButton(window, "Ok", Tap(dialog, &WinDialogUI::OnOk));
    AddButton(window, "Cancel", Tap(dialog, &WinDialogUI::OnCancel));
    hud->winDialog = dialog;
}

// The quick-message menu: a window with the message buttons in a table and a rematch button; each message
// button is a copy of an inactive template whose star marks the line as a favourite.
void BuildMessageMenu(SceneObject* parent, MatchUI* hud) {
    SceneObject* object = SceneObject::Create("MessageMenu", parent);
    auto* menu = object->AddComponent<MessageMenu>();
    // The window is what opens and closes. The menu's own object stays active, so its component is
    // awake even while the window is hidden.
    SceneObject* window = SceneObject::Create("Window", object);
    window->SetActive(false);
    menu->window = window;
    menu->table = AddWidget<engine::Table>(window, "Table");
    SceneObject* rematch = SceneObject::Create("Rematch", window);
    auto* rematchMenu = rematch->AddComponent<RematchMessageMenu>();
    UIPrefabs::AddButton(rematch, "RematchButton", "Rematch",
                         Tap(rematchMenu, &RematchMessageMenu::OnRematchClick));

    // The template lies beside the window and not inside the table, so the table does not count it
    // as a line of its own.
    SceneObject* line = SceneObject::Create("MessageButton", object);
    line->SetActive(false);
    line->AddComponent<engine::HitArea>()->size = {300, 40, 0};
    line->AddComponent<engine::Button>();
    line->AddComponent<MessageButton>()->ui = hud;
    AddLabel(line, "Label");
    SceneObject* star = SceneObject::Create("Star", line);
    star->AddComponent<engine::Sprite>();
    // The star has its own hit area and button inside the line's, which lets a tap on the star
    // differ from a tap that sends the message.
    star->AddComponent<engine::HitArea>();
    star->AddComponent<engine::Button>();
    menu->buttonTemplate = line;
    hud->msgMenu = menu;
}

MatchUI* BuildHUD() {
    // Filled in before it is enabled: enabling applies the game mode's rule for the online widgets.
    SceneObject* root = SceneObject::Create("MatchUI");
    root->SetActive(false);
    auto* hud = root->AddComponent<MatchUI>();
    // The whole screen is the surface the human aims on.
    SceneObject* input = SceneObject::Create("Input", root);
    auto* area = input->AddComponent<engine::HitArea>();
    // The size is taken from the screen when the scene is built.
    area->size = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                  0};
    hud->input = input->AddComponent<InputControl>();

    // The two boards go in as one pair, player 1 first, and that pair is the sole entry added to
    // the list here.
    MatchUI::PlayerScoreBoards pair;
    pair.scoreBoards = {BuildScoreBoard(root, "Player1Board"), BuildScoreBoard(root, "Player2Board")};
    hud->scoreBoards.push_back(pair);

    hud->pauseButton = AddButton(root, "PauseButton", Tap(hud, &MatchUI::showPauseMenu))->gameObject();

    SceneObject* panel = SceneObject::Create("MessagePanel", root);
    // The panel is active but scaled to nothing in x and y, so no text is seen until its scale is
    // raised.
    panel->transform().SetLocalScale({0, 0, 1});
    hud->messagePanel = panel;
    hud->messageBck = AddWidget<engine::Sprite>(panel, "Background");
    hud->messageLabel = AddWidget<engine::Label>(panel, "MessageLabel");

    // Built before the career dialog, which puts this icon on the list of things to hide while it
    // is open.
    SceneObject* bottom = AddBallIcon(root, "BottomBall")->gameObject();
    bottom->SetActive(false);
    hud->bottomBocceBall = bottom->GetComponent<UIBocceBall>();

    // The legacy online match's displays.
    hud->opponentMessageButton =
        AddButton(root, "MessageButton", Tap(hud, &MatchUI::OnMessagesOpen))->gameObject();
    AddLabel(hud->opponentMessageButton.get(), "Label", "Messages");
    BuildMessageMenu(root, hud);
    hud->playerStar = AddWidget<engine::Sprite>(root, "PlayerStar");
    hud->playerStarLabel = AddWidget<engine::Label>(hud->playerStar->gameObject(), "Level");
    hud->opponentStar = AddWidget<engine::Sprite>(root, "OpponentStar");
    hud->opponentStarLabel = AddWidget<engine::Label>(hud->opponentStar->gameObject(), "Level");
    hud->opponentDisplay = AddBubble(root, "OpponentMessage");
    hud->playerDisplay = AddBubble(root, "PlayerMessage");
    hud->rematchOpponentBubble = AddBubble(root, "RematchOpponentMessage");
    hud->rematchPlayerBubble = AddBubble(root, "RematchPlayerMessage");
    SceneObject* waiting = SceneObject::Create("WaitingForOpponent", root);
    AddLabel(waiting, "Label", "Waiting for opponent...");
    waiting->SetActive(false);
    hud->waitingForOpponentToStartMessage = waiting;
    SceneObject* disconnect = SceneObject::Create("Disconnect", root);
    auto* countdown = disconnect->AddComponent<DisconnectMessageController>();
    countdown->timer = AddWidget<engine::Label>(disconnect, "Timer");
    disconnect->SetActive(false);
    hud->disconnectMsg = countdown;

    // These three come after the message panel and the ball icon because the career dialog reads
    // both from the HUD.
    BuildResultScreen(root, hud);
    BuildCareerDialog(root, hud);
    BuildWinDialog(root, hud);

    // Everything under the root has been asleep until now. A field set after this line would come
    // too late for code that runs on waking.
    root->SetActive(true);
    return hud;
}

// The screen stack with its fade cover, and the message box the pause menu opens.
void BuildNavigation() {
    SceneObject* object = SceneObject::Create("NavigationManager");
    // Kept asleep until its loading cover is set below, so the manager never wakes without one.
    object->SetActive(false);
    auto* navigation = object->AddComponent<NavigationManager>();
    SceneObject* cover = SceneObject::Create("Loading");
    cover->SetActive(false);
    AddWidget<engine::Sprite>(cover, "Background");
    // The cover starts hidden. Typed commands look at it to learn that a scene change is on its
    // way, and wait while it is active.
    navigation->loading = cover->AddComponent<LoadingLayer>();
    // The manager has to be awake when this function returns: the local match looks it up right
    // afterwards to register its screens, and skips that if it finds none.
    object->SetActive(true);

    SceneObject* box = SceneObject::Create("Dialog");
    box->SetActive(false);
    auto* dialog = box->AddComponent<UIDialog>();
    // The box serves as both the component's object and the thing it shows and hides, so the
    // dialog is asleep until it is first opened.
    dialog->dialogObject = box;
    dialog->headerLabel = AddWidget<engine::Label>(box, "Header");
    dialog->textLabel = AddWidget<engine::Label>(box, "Text");
    // Each entry holds a reference to the dialog's field for the button and a pointer to the one
    // for its label, so the loop writes straight into the dialog. The label is a pointer because
    // it may be absent.
    struct Choice {
        const char* name;
        engine::Ref<SceneObject>& object;
        engine::Ref<engine::Label>* label;
        void (UIDialog::*answer)();
    };
    // Yes, Ok and SignIn all give the same answer, OnOk; No alone leads to OnCancel.
    for (const Choice& choice : {Choice{"Yes", dialog->yesObject, &dialog->yesLabel, &UIDialog::OnOk},
                                 Choice{"No", dialog->noObject, &dialog->noLabel, &UIDialog::OnCancel},
                                 Choice{"Ok", dialog->okObject, &dialog->okLabel, &UIDialog::OnOk},
                                 Choice{"SignIn", dialog->signInObject, nullptr, &UIDialog::OnOk}}) {
        SceneObject* button = AddButton(box, choice.name, Tap(dialog, choice.answer))->gameObject();
        choice.object = button;
        engine::Label* text = AddWidget<engine::Label>(button, "Label");
        // The sign-in button still gets a label object, but the dialog has no field for it here,
        // so the text is not wired to anything.
        if (choice.label) *choice.label = text;
    }
}

void BuildController(MatchUI* hud) {
    // Filled in before it wakes: waking builds the match.
    SceneObject* object = SceneObject::Create("MatchController");
    object->SetActive(false);
    auto* audio = object->AddComponent<engine::AudioSource>();
    auto* controller = object->AddComponent<MultiplayerMatchController>();
    controller->fieldLeght = Court::fieldLeght;
    controller->jackTemplate = &BallPrefabs::Jack();
    controller->ballTemplate = &BallPrefabs::Ball();
    controller->defaultArena = ArenaPrefabs::Find("OldArena");
    controller->ui = hud;
    // Without a HUD or a result screen the leaderboard displays are left unset and the controller
    // is still built.
    if (hud && hud->gameDone)
        controller->SetLeaderboardPositions(hud->gameDone->gameObject()->GetComponent<LegacyLeaderboardDisplays>());
    controller->myAudio = audio;
    controller->clapping = engine::AudioClip::Create("Clapping", 2);
    controller->cheerHard = engine::AudioClip::Create("CheerHard", 3);
    controller->cheerMedium = engine::AudioClip::Create("CheerMedium", 2);
    // Wakes the controller and with it the match, so the templates, the arena, the HUD and the
    // sounds must all be set above this line.
    object->SetActive(true);
}

}  // namespace

// With a null parent the three objects stand at the top of the scene and are active at once, which
// is what the local match needs to find them by name.
void BuildCourtView(SceneObject* parent) {
    BuildCamera(parent);
    BuildArrow(parent);
    BuildAreaMarker(parent);
}

// The controller comes last: it takes the HUD as it is built and starts the match on waking, when
// the court view and the navigation should already stand.
void BuildMatchScene() {
    BuildCourtView();
    MatchUI* hud = BuildHUD();
    SceneObject::Create("ScreenNavigation")->AddComponent<ScreenNavigation>();
    BuildNavigation();
    BuildController(hud);
}

// Has no MatchUI and no MatchController. The order is fixed by the last call, which searches for
// the court view's objects by name and registers its screens with the navigation manager.
void BuildLocalMatchScene() {
    BuildCourtView();
    SceneObject::Create("ScreenNavigation")->AddComponent<ScreenNavigation>();
    BuildNavigation();
    BuildLocalMatchObjects();
}

// Ties each scene name to the function that fills it. MatchCommands is added here for the match
// scene, while the local scene gets its own commands from BuildGameScreenObjects, so the console
// finds the kind that fits the loaded scene.
void RegisterScenes() {
    engine::SceneManager::Register(ScreenNavigation::MenuScene, BuildMenuScene);
    engine::SceneManager::Register(ScreenNavigation::MatchScene, [] {
        BuildMatchScene();
        // Typed throws become the human player's touches.
        SceneObject::Create("MatchCommands")->AddComponent<MatchCommands>();
    });
    engine::SceneManager::Register(ScreenNavigation::LocalMatchScene, BuildLocalMatchScene);
}

}  // namespace app
