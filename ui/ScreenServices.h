#pragma once
#include "ui/services/DialogService.h"
#include "ui/services/NavigationService.h"
#include "ui/services/PurchaseScreenService.h"
#include "ui/services/StartupPanelService.h"

// The screens' side of the services through which the layers below reach them. Each asks the loaded
// scene at every call (UIDialog::instance, NavigationManager::instance), so one object serves every scene.

// Through UIDialog::instance.
class SceneDialogService : public DialogService {
public:
    bool HasDialog() override;
    void ShowOk(const std::string& header, const std::string& text, const std::string& ok,
                Answer answer) override;
    void ShowYesNo(const std::string& header, const std::string& text, const std::string& yes,
                   const std::string& no, Answer answer) override;
    void ShowRate() override;
};

// Through NavigationManager::instance.
class SceneNavigationService : public NavigationService {
public:
    bool HasStack() override;
    bool InMenu() override;
    const engine::SceneObject* TopLayer() override;
    void PopTop() override;
    void ReloadActiveLayer() override;
};

// The start-up panel of the scene's MainNavigationManager, pushed onto its stack.
class MenuStartupPanelService : public StartupPanelService {
public:
    bool HasPanel() override;
    void ShowSyncing() override;
    void ShowLoggingIn() override;
    void DisplayCantReachServer() override;
    void DisplayVersionOutOfDate() override;
    void FinishStartup() override;
};

// The PurchaseLayer of the scene's registry.
class ScenePurchaseScreenService : public PurchaseScreenService {
public:
    void ShowItemPurchased(const InAppPurchase::InAppObject* product) override;
};
