/*
 * Builds the settings screen in code and connects its widgets to the fields and handlers of
 * PlayerSettingsLayer. The strip's table is left empty here: the layer fills it from kFlagEntry at
 * its first activation.
 */
#include "screens/PlayerSettingsPrefabs.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "screens/PlayerSettingsLayer.h"
#include "ui/UICenterOnChild.h"
#include "ui/UIPrefabs.h"

using engine::SceneObject;
using UIPrefabs::AddButton;
using UIPrefabs::AddLabel;
using UIPrefabs::Tap;

namespace PlayerSettingsPrefabs {
namespace {

// A 160 by 200 cell with a 128 by 96 flag inside. BuildFlags finds the label by its type and
// writes the country's name into it.
const engine::Prefab kFlagEntry("FlagEntry", [](SceneObject& root) {
    root.AddComponent<engine::Sprite>()->SetDimensions(160, 200);
    SceneObject::Create("Flag", &root)->AddComponent<engine::Sprite>()->SetDimensions(128, 96);
    AddLabel(&root, "Name");
});

}  // namespace

PlayerSettingsLayer* BuildSettings(SceneObject* root) {
    SceneObject* object = SceneObject::Create("PlayerSettings", root);
    // Switched off before the layer is added, so OnEnable can't run while table and flagTemplate
    // are still unset; BuildFlags would then mark an empty strip as built.
    object->SetActive(false);
    auto* settings = object->AddComponent<PlayerSettingsLayer>();
    AddLabel(object, "Title", "Player settings");
    settings->name = UIPrefabs::AddTextField(object, "Name");

    AddLabel(object, "FlagTitle", "Flag:");
    SceneObject* scroll = SceneObject::Create("Flags", object);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->clipping = engine::Panel::Clipping::SoftClip;
    // The clip is 800 wide, five entry widths of 160, though FadeStrip leaves just the middle flag
    // visible.
    panel->baseClipRegion = {0, 0, 800, 240};
    auto* view = scroll->AddComponent<engine::ScrollView>();
    view->movement = engine::ScrollView::Movement::Horizontal;
    SceneObject* tableObject = SceneObject::Create("Table", scroll);
    settings->table = tableObject->AddComponent<engine::Table>();
    // Has to sit on the table's own object, because the layer looks it up there with GetComponent.
    tableObject->AddComponent<UICenterOnChild>()->scrollView = view;
    settings->flagTemplate = &kFlagEntry;
    AddButton(object, "PreviousFlag", "<", Tap(settings, &PlayerSettingsLayer::OnPreviousFlag));
    AddButton(object, "NextFlag", ">", Tap(settings, &PlayerSettingsLayer::OnNextFlag));

    // The caption starts empty, as Refresh writes the text and the button's sprite at every
    // activation.
    UIPrefabs::CaptionedButton notifications =
        AddButton(object, "Notifications", "", Tap(settings, &PlayerSettingsLayer::OnNotifications));
    settings->notificationLabel = notifications.caption;
    settings->notificationButton = notifications.object->AddComponent<engine::Sprite>();
    AddButton(object, "Done", "Done", Tap(settings, &PlayerSettingsLayer::OnDone));
    return settings;
}

}  // namespace PlayerSettingsPrefabs
