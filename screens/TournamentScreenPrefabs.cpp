/*
 * Assembles the bracket screen and the tournament selection in code and wires their buttons. Build
 * makes the bracket first, because each selection button stores a pointer to it for opening a
 * tournament. ConnectShop is a separate step after Build: it finds the selection buttons again and
 * gives them the shop and the coin counter.
 */
#include "screens/TournamentScreenPrefabs.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "screens/CurrencyControllerBase.h"
#include "screens/TournamenSelectLayer.h"
#include "screens/TournamentLayer.h"
#include "screens/TournamentSelectButton.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace {

// An empty sprite name leaves the sprite without one, as for the seats' flags, whose picture
// depends on who sits there.
engine::Sprite* AddSprite(SceneObject* parent, const std::string& name, const std::string& sprite = {}) {
    auto* made = SceneObject::Create(name, parent)->AddComponent<engine::Sprite>();
    if (!sprite.empty()) made->SetSpriteName(sprite);
    return made;
}

// A seat of the bracket: its background, its flag and the name beside it.
TournamentLayer::Flag Seat(SceneObject* parent, const std::string& name, bool withName) {
    SceneObject* object = SceneObject::Create(name, parent);
    TournamentLayer::Flag seat;
    seat.bck = object->AddComponent<engine::Sprite>();
    seat.bck->SetSpriteName("bracket-seat");
    seat.flag = AddSprite(object, "Flag");
    if (withName) seat.name = AddLabel(object, "Name");
    return seat;
}

// Fills the vectors that TournamentLayer addresses by number, so the order of creation is the
// order of the seats and links.
TournamentLayer* BuildBracket(SceneObject* root) {
    SceneObject* object = SceneObject::Create("Tournament", root);
    object->SetActive(false);
    auto* bracket = object->AddComponent<TournamentLayer>();
    bracket->title = AddLabel(object, "Title");
    SceneObject* seats = SceneObject::Create("Seats", object);
    for (int i = 0; i < TournamentLayer::kSeats; ++i)
        bracket->flags.push_back(Seat(seats, "Seat" + std::to_string(i + 1), true));
    SceneObject* links = SceneObject::Create("Links", object);
    // Fourteen links are 8 from the seats, 4 from the quarter-final winners and 2 from the
    // semi-final winners. LightTrail computes its indices from this layout, so the count and order
    // must match it.
    for (int i = 0; i < 14; ++i) {
        SceneObject* link = SceneObject::Create("Link" + std::to_string(i), links);
        bracket->tree.push_back(
            {AddSprite(link, "Horizontal", "bracket-line"), AddSprite(link, "Vertical", "bracket-line")});
    }
    SceneObject* final = SceneObject::Create("Final", object);
    bracket->finalName = AddLabel(final, "FinalName");
    // The finalists get no name label, so their `name` reference stays empty; the layer sets only
    // their flag and background.
    for (int i = 0; i < 2; ++i)
        bracket->finalFlags.push_back(Seat(final, "Finalist" + std::to_string(i + 1), false));
    // The caption is kept because the layer rewrites it, to "Play" or "New Tournament", as the
    // tournament goes on.
    bracket->playButtonLabel =
        AddButton(object, "Play", "Play", Tap(bracket, &TournamentLayer::OnPlay)).caption;
    return bracket;
}

// A count under its heading.
engine::Label* Medal(SceneObject* parent, const char* name) {
    SceneObject* object = SceneObject::Create(name, parent);
    AddLabel(object, "Heading", name);
    return AddLabel(object, "Count");
}

// Creates the list of types inside a clipped, vertically scrolling view. Each type puts two
// objects into the table: the medal line, then the button.
SceneObject* BuildSelect(SceneObject* root, TournamentLayer* bracket) {
    SceneObject* object = SceneObject::Create("TournamentSelect", root);
    object->SetActive(false);
    auto* select = object->AddComponent<TournamenSelectLayer>();
    AddLabel(object, "Title", "Tournaments");

    SceneObject* scroll = SceneObject::Create("Types", object);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 1280, 480};
    select->view = scroll->AddComponent<engine::ScrollView>();
    select->view->movement = engine::ScrollView::Movement::Vertical;
    select->table = SceneObject::Create("Table", scroll)->AddComponent<engine::Table>();

    using Type = TournamentController::Tournaments;
    const std::pair<Type, const char*> types[] = {{Type::Friendly, "Friendly"},
                                                  {Type::WorldChampionship, "World Championship"},
                                                  {Type::Olympics, "Olympics"}};
    for (const auto& [type, caption] : types) {
        SceneObject* table = select->table->gameObject();
        // The medals on a line of their own, so that the button's caption stays the type's name.
        SceneObject* medals = SceneObject::Create(std::string(caption) + "Medals", table);
        AddLabel(medals, "Type", std::string(caption) + ":");
        // Made without a handler, since the TournamentSelectButton that takes the click is added
        // to this object afterwards; the click is connected once the button's fields are filled.
        UIPrefabs::CaptionedButton made = AddButton(table, caption, caption, {});
        auto* button = made.object->AddComponent<TournamentSelectButton>();
        button->tournamentType = type;
        // Friendly skips the ownership check; the other two types must be owned before they open.
        button->usePrerequisit = type != Type::Friendly;
        button->tournamentLayer = bracket;
        button->background = made.object->AddComponent<engine::Sprite>();
        button->background->SetDimensions(600, 160);
        // The position in this list has to equal the numeric value of the type: the button shows
        // the tag whose index matches its own type and hides the others.
        for (const char* tag : {"tag-friendly", "tag-world", "tag-olympics"})
            button->tags.push_back(AddSprite(made.object, tag, tag));
        button->gold = Medal(medals, "Gold");
        button->silver = Medal(medals, "Silver");
        button->bronze = Medal(medals, "Bronze");
        // The price label sits in an object of its own, so that the button can hide it as a whole
        // once the tournament is open.
        button->messageObject = SceneObject::Create("Price", made.object);
        button->message = AddLabel(button->messageObject.get(), "Message");
        made.object->GetComponent<engine::Button>()->onClick.Add(
            Tap(button, &TournamentSelectButton::OnClick));
        // Only the first pass sets this, so it is Friendly's medal line, the topmost object in the
        // table and the one the list is aligned to.
        if (!select->firstObject) select->firstObject = medals;
    }
    return object;
}

}  // namespace

namespace TournamentScreenPrefabs {

Screens Build(SceneObject* root) {
    Screens made;
    made.bracket = BuildBracket(root);
    made.select = BuildSelect(root, made.bracket);
    return made;
}

void ConnectShop(const Screens& screens, SceneObject* shop, CoinsController* coins) {
    // A default Screens has no selection, and then there is nothing to connect.
    if (!screens.select) return;
    // The selection is built inactive, hence the `true` for the search. Calling this again simply
    // overwrites both references.
    for (auto* button : screens.select->GetComponentsInChildren<TournamentSelectButton>(true)) {
        button->Shop = shop;
        button->coinsController = coins;
    }
}

}  // namespace TournamentScreenPrefabs
