/*
 * Builds the career map's objects in code instead of loading them from a scene. The four prefab
 * constants hold builder functions, and BuildMap assembles the screen and hands their addresses to
 * the layer, which clones from them as it rebuilds. Because the constants last for the process,
 * the layer can keep plain pointers to them. The screen and its dialog are switched off before
 * their components are added, so they are wired up completely before they are first enabled.
 */
#include "profile/screens/PlayerCareerPrefabs.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "profile/screens/CareerLine.h"
#include "profile/screens/CoachMessageBoard.h"
#include "profile/screens/PlayerCareerButton.h"
#include "profile/screens/PlayerCareerDialog.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "profile/screens/StageGroupLine.h"
#include "ui/UIScaleFromToAnimation.h"

using engine::SceneObject;

namespace {

// Adds a child object carrying one component of type W. A width of 0 leaves the component's own
// size, and the height counts only together with a positive width.
template <class W>
W* Widget(SceneObject& parent, const char* name, engine::Vector3 at = {}, int width = 0, int height = 0) {
    SceneObject* object = SceneObject::Create(name, &parent);
    object->transform().SetLocalPosition(at);
    W* widget = object->AddComponent<W>();
    if (width > 0) widget->SetDimensions(width, height);
    return widget;
}

// Gives each label the same 200 by 40 box.
engine::Label* Text(SceneObject& parent, const char* name, engine::Vector3 at = {}) {
    return Widget<engine::Label>(parent, name, at, 200, 40);
}

// A stage: background with its hit area, a frame in the region's colour, number, name, flag, three stars,
// the current-stage marker and the point where lines attach.
PlayerCareerButton* StageButton(SceneObject& root) {
    // The background sits on the root itself, so it shares its centre and its size of 120 with the
    // hit area. The fields `background` and `button` both point to this one sprite.
    auto* background = root.AddComponent<engine::Sprite>();
    background->SetDimensions(120, 120);
    root.AddComponent<engine::HitArea>()->size = {120, 120, 0};
    auto* b = root.AddComponent<PlayerCareerButton>();
    b->background = background;
    b->button = background;
    b->activeBackgroundSpriteName = "StageActive";
    b->nonActiveBackgroundSpriteName = "StageLocked";
    b->activeStarSpriteName = "Star";
    b->nonActiveStarSpriteName = "StarEmpty";
    // At 128 against the background's 120, the frame reaches 4 units past it on each side.
    b->widgetsThatChangeToButtonActiveColor.push_back(Widget<engine::Sprite>(root, "Frame", {}, 128, 128));
    b->indexLabel = Text(root, "Index");
    b->nameLabel = Text(root, "Name", {0, -80, 0});
    b->flagSprite = Widget<engine::Sprite>(root, "Flag", {40, 40, 0}, 40, 28);
    // The stars stand at x -36, 0 and 36; being 32 wide, they leave gaps of 4.
    for (int i = 0; i < 3; ++i)
        b->stars.push_back(Widget<engine::Sprite>(root, ("Star" + std::to_string(i)).c_str(),
                                                  {-36.0f + 36.0f * i, 70, 0}, 32, 32));
    b->markerSprite = Widget<engine::Sprite>(root, "Marker", {}, 120, 120);
    b->markerSprite->SetSpriteName("Ring");
    // At y -60 this is the middle of the lower edge of the 120 high background.
    b->connectorWidget = Widget<engine::Widget>(root, "Connector", {0, -60, 0}, 2, 2);
    // Center adds this to the button's local position, which puts the coach above the stars, whose
    // tops are at 70 + 16 = 86.
    b->offsetForCoach = {0, 150, 0};
    return b;
}

// The builder drops the returned pointer; the layer finds the component again by its type after
// cloning.
const engine::Prefab kButton("StageButton", [](SceneObject& root) { StageButton(root); });

// A series: a stage button with the line of its next sub-match, the player's flag and the countdown.
const engine::Prefab kTournament("SeriesButton", [](SceneObject& root) {
    // Starting from the same stage button gives both templates a PlayerCareerButton, so the layer
    // can keep them in one pool.
    PlayerCareerButton* b = StageButton(root);
    // The children are placed relative to this object: the countdown at -40 lies at -150 from the
    // button's centre.
    SceneObject* subtitle = SceneObject::Create("Subtitle", &root);
    subtitle->transform().SetLocalPosition({0, -110, 0});
    b->subtitleObject = subtitle;
    b->subTitle = Text(*subtitle, "SubTitle");
    b->flag1 = Widget<engine::Sprite>(*subtitle, "PlayerFlag", {-120, 0, 0}, 40, 28);
    b->startsInLabel = Text(*subtitle, "StartsIn", {0, -40, 0});
});

// The line's width of 100 and the edges' height of 8 are starting values, replaced by
// StageGroupLine::Init.
const engine::Prefab kGroup("StageGroup", [](SceneObject& root) {
    auto* g = root.AddComponent<StageGroupLine>();
    g->label = Text(root, "Name", {0, 30, 0});
    g->line = Widget<engine::Sprite>(root, "Line", {}, 100, 8);
    g->leftEdge = Widget<engine::Sprite>(root, "LeftEdge", {}, 8, 8);
    g->rightEdge = Widget<engine::Sprite>(root, "RightEdge", {}, 8, 8);
});

const engine::Prefab kLine("Line", [](SceneObject& root) {
    // The path sprite is on the root, where the layer's search for a sprite meets it before the
    // shadow in the child object.
    auto* sprite = root.AddComponent<engine::Sprite>();
    sprite->SetSpriteName("Path");
    sprite->SetDimensions(24, 24);
    auto* shadow = Widget<engine::Sprite>(root, "Shadow", {}, 24, 24);
    shadow->SetSpriteName("PathShadow");
    // Has to be on the same object as the path sprite, since DrawLine asks that sprite for its
    // CareerLine.
    auto* line = root.AddComponent<CareerLine>();
    line->shadow = shadow;
    line->shadowOffset = {4, -4};
});

// Makes an object tappable; the action is moved into the button's click list and lives there.
void OnTap(SceneObject& object, std::function<void()> action) {
    object.AddComponent<engine::HitArea>();
    object.AddComponent<engine::Button>()->onClick.Add(std::move(action));
}

PlayerCareerDialog* StageDialog(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("StageDialog", &parent);
    // Switched off before the component is added, so the dialog's OnEnable does not run while it
    // has no stage or labels.
    object->SetActive(false);
    auto* d = object->AddComponent<PlayerCareerDialog>();
    d->titleLabel = Text(*object, "Title", {0, 200, 0});
    d->descriptionLabel = Text(*object, "Description", {0, 120, 0});
    for (int i = 0; i < 3; ++i)
        d->stars.push_back(Widget<engine::Sprite>(*object, ("Star" + std::to_string(i)).c_str(),
                                                  {-60.0f + 60.0f * i, 40, 0}, 48, 48));
    // The amount hangs under an object of its own, so switching that object shows or hides
    // everything in it.
    d->energyObject = SceneObject::Create("Energy", object);
    d->energyLabel = Text(*d->energyObject, "Amount");
    d->prizeObject = SceneObject::Create("Prize", object);
    d->prizeLabel = Text(*d->prizeObject, "Amount");
    d->humanFlagSprite = Widget<engine::Sprite>(*object, "PlayerFlag", {-150, -40, 0}, 40, 28);
    SceneObject* play = SceneObject::Create("Play", object);
    play->transform().SetLocalPosition({0, -160, 0});
    d->playLabel = Text(*play, "Label");
    // The click action can outlive the dialog, so it holds a Ref and checks it before the call.
    OnTap(*play, [ref = engine::Ref<PlayerCareerDialog>(d)] {
        if (ref) ref->OnPlay();
    });
    SceneObject* close = SceneObject::Create("Close", object);
    close->transform().SetLocalPosition({220, 220, 0});
    OnTap(*close, [ref = engine::Ref<PlayerCareerDialog>(d)] {
        if (ref) ref->OnCancel();
    });
    // A fixed text, unlike the play label, which changes with the countdown.
    Text(*close, "Label")->SetText("Close");
    auto* in = object->AddComponent<UIScaleFromToAnimation>();
    in->scaleFrom = {0.8f, 0.8f, 1};
    in->duration = 0.2f;
    d->animation = in;
    return d;
}

}  // namespace

// The four getters return the same constants that BuildMap uses, not copies.
const engine::Prefab& PlayerCareerPrefabs::Button() {
    return kButton;
}
const engine::Prefab& PlayerCareerPrefabs::Tournament() {
    return kTournament;
}
const engine::Prefab& PlayerCareerPrefabs::Group() {
    return kGroup;
}
const engine::Prefab& PlayerCareerPrefabs::Line() {
    return kLine;
}

PlayerCareerLayer* PlayerCareerPrefabs::BuildMap(SceneObject* parent) {
    SceneObject* object = SceneObject::Create("PlayerCareerLayer", parent);
    // Off before the layer is added: its OnEnable builds the map and needs the templates, the
    // scroll view and the container set below.
    object->SetActive(false);
    auto* layer = object->AddComponent<PlayerCareerLayer>();
    layer->buttonTemplate = &kButton;
    layer->tournamentTemplate = &kTournament;
    layer->groupTemplate = &kGroup;
    layer->lineTemplate = &kLine;

    SceneObject* scroll = SceneObject::Create("Scroll View", object);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    // The 720 units of width are what ScaleToWidth fits the container to, through the panel's
    // corners.
    panel->baseClipRegion = {0, 0, 720, 1280};
    auto* view = scroll->AddComponent<engine::ScrollView>();
    view->movement = engine::ScrollView::Movement::Vertical;
    layer->scrollView = view;
    layer->container = SceneObject::Create("Stages", scroll);

    // A child of the container like the stage buttons, so the local position computed in Center is
    // valid for it and it scrolls and scales with them.
    SceneObject* coach = SceneObject::Create("Coach", layer->container.get());
    auto* board = coach->AddComponent<CoachMessageBoard>();
    Widget<engine::Sprite>(*coach, "Bubble", {}, 320, 120);
    board->label = Text(*coach, "Text");
    board->offset = {0, 20, 0};
    layer->coachBoard = board;
    // Placed under the screen and not the scroll panel, so it does not move with the map.
    layer->dialog = StageDialog(*object);
    return layer;
}
