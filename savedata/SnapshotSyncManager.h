#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Routine.h"
#include "foundation/BehaviourSingleton.h"
#include "savedata/QZSnapshotCloudSync.h"

// The game's use of the snapshot sync. Behind the start-up panel it runs the first sync when the menu
// starts, after a social login and whenever the application resumes in the menu; it syncs when the
// application is paused in the menu; and it asks the player, in the menu, to choose the cloud or the local
// version of every conflict. All of it only with the snapshot variant and a player record that allows
// cloud sync. It lives for the process, so a menu start after a match only shows the stack.
class SnapshotSyncManager : public BehaviourSingletonInit<SnapshotSyncManager> {
public:
    using OnNotifyCloudSyncFinshed = std::function<void()>;
    using ServerRequest = QZServerRequestsBackend::ServerRequest;

    // Pause and resume are handled.
    bool canSync = true;
    // The first sync of this Init was started or skipped.
    bool hasInitialisedSync = false;
    // A pause may sync; the panel's quit button clears it.
    bool syncOnQuit = true;
    // The first sync's request is in flight.
    bool syncInProgress() const { return syncInProgress_; }

    // Starts a new round of the first sync and listens, once, for the snapshot sync's conflicts.
    void Init() override;
    // Once per Init, with the snapshot variant and cloud sync allowed: shows the panel and syncs behind it.
    // Otherwise, when asked, shows the top screen. Nothing while the first sync runs.
    void DoInitialSync(bool reloadActiveLayerOnExit);
    // The end of the first sync: a cloud player record of a newer game keeps the local data and says so.
    void OnInitialisationConflict(ServerRequest& request);
    // Asks the player once the menu scene is loaded.
    void OnConflict(QZSnapshotCloudSync::CloudSyncConflict& conflict);
    // A last sync before quitting, when allowed; onFinished runs once it is over or at once.
    void OnQuitSync(OnNotifyCloudSyncFinshed onFinished);
    // The social login reported a connection: the panel shows that the player is being logged in.
    void OnFacebookLogin();
    // The backend refused the social login: the panel closes and the player is told why.
    void OnFacebookLoginError(const std::string& message);

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine AskWhenInMenu(std::shared_ptr<QZSnapshotCloudSync::CloudSyncConflict> conflict);
    static void ReloadActiveLayer();

    bool syncInProgress_ = false;
    engine::Ref<QZSnapshotCloudSync> subscribed_;
    std::optional<engine::RoutineHandle> askRoutine_;
};
