/*
 * Builds the result screen's object tree in code and fills in the references that WinScreen and
 * its bars work with. Build hangs the bars, the pot and the buttons under one switched-off object
 * and returns the screen component, ready for its Show.
 */
#include "screens/WinScreenPrefabs.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "online/screens/PotDisplay.h"
#include "online/screens/RewardCoinsAnimation.h"
#include "screens/WinScreen.h"
#include "screens/WinScreenPlayerDisplay.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace WinScreenPrefabs {

WinScreen* Build(SceneObject* root) {
    SceneObject* object = SceneObject::Create("WinScreen", root);
    // Switched off before the component is added, so that the screen is not enabled while its
    // references are still empty.
    object->SetActive(false);
    auto* screen = object->AddComponent<WinScreen>();
    SceneObject* bars = SceneObject::Create("Bars", object);
    // WinScreen pairs bars[i] with players[i], so the order of the push_back calls is the player
    // order; a third player would have no bar.
    for (int i = 0; i < 2; ++i) {
        SceneObject* barObject = SceneObject::Create("Player" + std::to_string(i + 1), bars);
        auto* bar = barObject->AddComponent<WinScreenPlayerDisplay>();
        // The flag and the labels hang under this object, not under the bar, so that one scale
        // change resizes them together.
        SceneObject* scaler = SceneObject::Create("Scaler", barObject);
        bar->scalerContainer = scaler;
        bar->flagSprite = SceneObject::Create("Flag", scaler)->AddComponent<engine::Sprite>();
        bar->nameLabel = AddLabel(scaler, "Name");
        // A fixed caption that needs no reference; the number beside it is the "Stars" label.
        AddLabel(scaler, "Level", "Level");
        bar->starLevelLabel = AddLabel(scaler, "Stars");
        screen->bars.push_back(bar);
    }
    SceneObject* potObject = SceneObject::Create("Pot", object);
    screen->prizePot = potObject->AddComponent<PotDisplay>();
    screen->prizePot->coinsCountLabel = AddLabel(potObject, "Prize");
    SceneObject* coins = SceneObject::Create("Coins", potObject);
    coins->AddComponent<engine::Sprite>()->SetSpriteName("coin");
    auto* effect = coins->AddComponent<RewardCoinsAnimation>();
    effect->target = SceneObject::Create("Target", coins);
    coins->SetActive(false);
    screen->prizePot->coinsAnimations.push_back(effect);

    screen->buttonsTransform.push_back(
        AddButton(object, "NextMatch", "Next Match", Tap(screen, &WinScreen::ButtonCallback_OnNextMatch))
            .object);
    screen->buttonsTransform.push_back(
        AddButton(object, "Leave", "Leave", Tap(screen, &WinScreen::ButtonCallback_OnTapToClick)).object);
    // Does the same as "Leave": both end in CompleteGame(false). ShowEndControls reveals either
    // the buttons or this area, so each case needs its own way out.
    screen->clickTransform = AddButton(object, "TapToContinue", "Tap to continue",
                                       Tap(screen, &WinScreen::ButtonCallback_OnTapToClick))
                                 .object;
    return screen;
}

}  // namespace WinScreenPrefabs
