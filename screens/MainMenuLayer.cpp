/*
 * Drives the main menu through its life cycle. Waking stops the server and enabling sets up the
 * hand and the top bar, while each frame does the one-time centring, reads the back key and checks
 * the profile's version. The quit question is answered later through a callback into OnExit, which
 * holds a Ref instead of a bare pointer and does nothing once the menu is gone.
 */
#include "screens/MainMenuLayer.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZApplication.h"
#include "online/QZNetwork.h"
#include "platform/AdBundle.h"
#include "platform/Ads.h"
#include "platform/InAppPurchase.h"
#include "platform/Notifications.h"
#include "profile/QZPlayerSettings.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/PointTo.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

void MainMenuLayer::Awake() {
    if (Notifications* notifications = Notifications::instance()) notifications->ClearNotifications();
    // Loads the pack catalogue and starts the store's inventory query.
    InAppPurchase::instance();
    QZNetwork::instance().StopServer();
    engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeout::SystemSetting);
}

void MainMenuLayer::OnEnable() {
    // Update scrolls to this tab. alignedCount is not reset here, so enabling the menu again after
    // the centring leaves the strip where it is.
    firstTab = multiplayerTab;
    if (PointTo* pointer = hand.get()) {
        if (QZPlayerSettings::instance().Model().multiplayerMatchPlayed)
            pointer->Hide();
        else
            pointer->StartPointing(multiplayerTab.get(), {0.1f, -0.1f, 0});
    }
    if (TopPanel* top = TopPanel::Default()) top->SetActive(true);
    if (AdBundle* ads = AdBundle::instance()) ads->TryToRefreshBundle(false);
    const ConfigBase* config = ConfigBase::TryInstance();
    if (isFirstTimeUser && Ads::instance().isPromotedUser() && config && !config->promotionMessage.empty())
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("Congratulations", config->promotionMessage, "Ok");
    // Cleared whether or not the message was shown, so the mark must be set before the first
    // enable and counts for that one alone.
    isFirstTimeUser = false;
}

void MainMenuLayer::OnDisable() {
    if (PointTo* pointer = hand.get()) pointer->Hide();
}

void MainMenuLayer::Update() {
    // The count runs 1, 2, 3 and centres on the fourth Update; at 4 the first test fails and it
    // stops. It advances without a firstTab too, and then nothing is centred later.
    if (alignedCount <= 3 && ++alignedCount == 4 && firstTab)
        UITools::CenterWidgetOnScroll(firstTab->GetComponent<engine::Widget>(), scroll.get());

    // Straight from the input: the main menu never goes back through the stack. A press that already took
    // a layer back to this menu in this frame is spent, though.
    NavigationManager* nav = NavigationManager::instance.get();
    bool pressed = isEntered && engine::Input::GetKeyDown(engine::KeyCode::Escape);
    if (pressed && nav && nav->enableEscape && !nav->shouldGoBack()) pressed = false;
    if (pressed)
        if (UIDialog* dialog = UIDialog::instance.get()) {
            if (nav) nav->ConsumeGoBack();
            dialog->ShowYesNo("Exit App?", "Exit This App?", "Yes", "No",
                              UIDialog::Callback([menu = engine::Ref<MainMenuLayer>(this)](bool yes) {
                                  if (MainMenuLayer* live = menu.get()) live->OnExit(yes);
                              }));
        }

    MigrateProfile();
}

void MainMenuLayer::OnExit(bool yes) {
    if (yes) {
        if (Notifications* notifications = Notifications::instance()) notifications->OnExitApp();
        if (QZApplication* application = QZApplication::instance()) application->Quit();
    }
    // Runs for both answers; on yes it follows the Quit call.
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void MainMenuLayer::MigrateProfile() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // Read before UpdateModel because the notice depends on the old version. At version 1 with
    // Rank 5 and Level 7 the dialog names level 7; version 2 is updated silently, and 3 or more
    // returns at once.
    const int version = profile.Model().version;
    if (version > 2) return;
    profile.UpdateModel();
    const int level = profile.Level();
    if (version <= 1 && profile.Rank() != level)
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("System Update",
                           "We've updated our level system!\n Your new level is " + std::to_string(level),
                           "Ok");
}
