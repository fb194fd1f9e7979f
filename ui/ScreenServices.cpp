/*
 * Passes dialog, navigation, startup panel and purchase calls on to the objects of the current
 * scene. Nothing is cached: each call looks its target up again, so a scene change needs no
 * rewiring here. When the target is absent, the queries return false or null and the actions do
 * nothing.
 */
#include "ui/ScreenServices.h"

#include <utility>

#include "savedata/screens/StartupPanelController.h"
#include "screens/PurchaseLayer.h"
#include "ui/MainNavigationManager.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"

namespace {

UIDialog::OnDialogComplete Handler(DialogService::Answer answer) {
    // An empty answer becomes a default handler instead of a Callback wrapped around nothing.
    return answer ? UIDialog::Callback(std::move(answer)) : UIDialog::OnDialogComplete{};
}

StartupPanelController* Panel() {
    // The cast gives null both when there is no manager and when the manager is not the menu's, so
    // one test covers both cases.
    auto* menu = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    return menu ? menu->startupLayer.get() : nullptr;
}

void Push(StartupPanelController& panel) {
    if (NavigationManager* nav = NavigationManager::instance.get())
        nav->Push(panel.gameObject(), false, true);
}

}  // namespace

bool SceneDialogService::HasDialog() {
    return UIDialog::instance.get() != nullptr;
}

void SceneDialogService::ShowOk(const std::string& header, const std::string& text, const std::string& ok,
                                Answer answer) {
    // Without a dialog the answer is dropped and never called, so a caller that waits for it
    // should ask HasDialog first.
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowOk(header, text, ok, Handler(std::move(answer)));
}

void SceneDialogService::ShowYesNo(const std::string& header, const std::string& text, const std::string& yes,
                                   const std::string& no, Answer answer) {
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowYesNo(header, text, yes, no, Handler(std::move(answer)));
}

void SceneDialogService::ShowRate() {
    if (UIDialog* dialog = UIDialog::instance.get()) dialog->ShowRate();
}

bool SceneNavigationService::HasStack() {
    return NavigationManager::instance.get() != nullptr;
}

bool SceneNavigationService::InMenu() {
    return dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get()) != nullptr;
}

const engine::SceneObject* SceneNavigationService::TopLayer() {
    NavigationManager* nav = NavigationManager::instance.get();
    // Null means that there is no manager, or whatever the manager itself reports as its top
    // layer.
    return nav ? nav->TopLayer() : nullptr;
}

void SceneNavigationService::PopTop() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void SceneNavigationService::ReloadActiveLayer() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->ReloadActiveLayer();
}

bool MenuStartupPanelService::HasPanel() {
    return Panel() != nullptr;
}

void MenuStartupPanelService::ShowSyncing() {
    if (StartupPanelController* panel = Panel()) {
        // The panel is put into its syncing state before it goes onto the stack; ShowLoggingIn
        // keeps the same order with LogIn.
        panel->Init();
        Push(*panel);
    }
}

void MenuStartupPanelService::ShowLoggingIn() {
    if (StartupPanelController* panel = Panel()) {
        panel->LogIn();
        Push(*panel);
    }
}

void MenuStartupPanelService::DisplayCantReachServer() {
    // Unlike the two Show methods, this and the next two do not call Push; they only act on the
    // panel.
    if (StartupPanelController* panel = Panel()) panel->DisplayCantReachServer();
}

void MenuStartupPanelService::DisplayVersionOutOfDate() {
    if (StartupPanelController* panel = Panel()) panel->DisplayVersionOutOfDate();
}

void MenuStartupPanelService::FinishStartup() {
    if (StartupPanelController* panel = Panel()) panel->FinishStartup();
}

void ScenePurchaseScreenService::ShowItemPurchased(const InAppPurchase::InAppObject* product) {
    NavigationManager* nav = NavigationManager::instance.get();
    if (!nav) return;
    PurchaseLayer* screen = nav->GetObject<PurchaseLayer>();
    // A purchase screen that is already the top layer is left as it is, so a product arriving then
    // does not trigger a second call. A manager without such a screen is skipped too.
    if (screen && nav->TopLayer() != screen->gameObject()) screen->ShowItemPurchased(product);
}
