// The services through which the foundation and the services layer reach the layers above them: the
// profile's player name, the platform's files folder, the scene's cameras, and the screens' dialog,
// navigation, start-up panel and purchase screen.
#include "app/Boot.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputCamera.h"
#include "foundation/InternalPathSource.h"
#include "foundation/QZFormat.h"
#include "foundation/Services.h"
#include "foundation/Vector3Ex.h"
#include "platform/QZSupportMenu.h"
#include "profile/QZPlayerSettings.h"
#include "ui/ScreenServices.h"

namespace app {

namespace {

class ProfilePlayerName : public PlayerNameSource {
public:
    std::string PlayerName() override { return QZPlayerSettings::instance().GetName(); }
};

// The main camera and the interface camera of the loaded scenes; a point passes a missing camera unchanged.
class SceneCameraProjection : public CameraProjection {
public:
    engine::Vector3 MainCameraWorldToScreen(engine::Vector3 world) override {
        const engine::Camera* camera = engine::Camera::main();
        return camera ? camera->WorldToScreenPoint(world) : world;
    }
    engine::Vector3 UICameraScreenToWorld(engine::Vector3 screen) override {
        const engine::InputCamera* camera = engine::InputCamera::mainCamera();
        return camera ? camera->ScreenToWorldPoint(screen) : screen;
    }
};

}  // namespace

void InstallLowServices() {
    static ProfilePlayerName playerName;
    static SupportMenuInternalPath internalPath;
    static SceneCameraProjection cameras;
    static SceneDialogService dialog;
    static SceneNavigationService navigation;
    static MenuStartupPanelService startupPanel;
    static ScenePurchaseScreenService purchaseScreen;
    Service<PlayerNameSource>::Install(playerName);
    Service<InternalPathSource>::Install(internalPath);
    Service<CameraProjection>::Install(cameras);
    Service<DialogService>::Install(dialog);
    Service<NavigationService>::Install(navigation);
    Service<StartupPanelService>::Install(startupPanel);
    Service<PurchaseScreenService>::Install(purchaseScreen);
}

}  // namespace app
