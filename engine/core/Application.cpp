/*
 * Holds the program's process-wide state and carries pause, focus and quit to the active
 * components. A quit asked for inside a frame only sets a flag; outside one it runs at once,
 * telling the components first and then destroying the world. Notify poses as a frame while
 * listeners run, then does the work they put off.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/EngineWorld.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::mutex gApplicationMutex;
std::optional<fs::path> gDataOverride;
bool gQuitting = false;
bool gQuitRequested = false;
int gExitStatus = 0;
std::string gVersion = "0.0.0";

fs::path DefaultDataPath() {
    // A variable that is set but empty counts as unset, here and below.
    if (const char* d = std::getenv("BOCCE_DATA_DIR"); d && *d) return fs::path(d);
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "bocce";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "bocce";
    return fs::temp_directory_path() / "bocce";
}

template <class F>
void ForEachActive(F&& f) {
    auto& w = EngineWorld::Get();
    // Iterates over a copy, so callbacks may change the world's list. Each component is checked
    // just before its turn, so one disabled by an earlier callback is skipped.
    std::vector<Ref<Component>> all = w.behaviours;
    for (auto& r : all)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) f(c);
}
}  // namespace

fs::path Application::DataPath() {
    fs::path p;
    {
        std::lock_guard lock(gApplicationMutex);
        p = gDataOverride ? *gDataOverride : DefaultDataPath();
    }
    // A failure is logged, not thrown, and the path is returned all the same.
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) Log::Error("Can't create the data folder " + p.string() + ": " + ec.message());
    return p;
}

void Application::SetDataPath(const fs::path& dir) {
    std::lock_guard lock(gApplicationMutex);
    if (dir.empty())
        gDataOverride.reset();
    else
        gDataOverride = dir;
}

bool Application::IsQuitting() {
    return gQuitting;
}
bool Application::QuitRequested() {
    return gQuitRequested;
}

void Application::Quit() {
    if (gQuitting) return;
    auto& w = EngineWorld::Get();
    if (w.inFrame) {
        gQuitRequested = true;
        return;
    }
    gQuitRequested = false;
    // Components hear of the quit while IsQuitting is still false; what runs during DestroyAll
    // sees it true.
    ForEachActive([&](Component* c) { w.Call(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
    MarkQuitting();
    w.DestroyAll(true);
}

void Application::Quit(int exitStatus) {
    // Quit(2) followed by Quit(1) leaves 2. As the status starts at 0, a negative one changes
    // nothing.
    gExitStatus = std::max(gExitStatus, exitStatus);
    Quit();
}

int Application::ExitStatus() {
    return gExitStatus;
}

void Application::CancelQuit() {
    if (!gQuitting) gQuitRequested = false;
}

void Application::MarkQuitting() {
    gQuitting = true;
}

bool Application::OpenURL(std::string_view url) {
    // rfind from position 0 can match only at the start, so this is a case-sensitive prefix test.
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
        Log::Info("OpenURL: " + std::string(url));
        return true;
    }
    Log::Warning("OpenURL refused a link that is not http or https");
    return false;
}

std::string Application::Version() {
    return gVersion;
}
void Application::SetVersion(std::string version) {
    gVersion = std::move(version);
}

namespace {
// Between frames a notification runs as a frame's callbacks do: destroys, scene loads and quits asked for
// by a listener wait until every listener has heard it, so no component goes while its callback runs.
template <class F>
void Notify(F&& f) {
    auto& w = EngineWorld::Get();
    if (w.inFrame) {
        ForEachActive(f);
        return;
    }
    // While this is set, a listener's Quit only records the request, which a later listener can
    // still withdraw with CancelQuit.
    w.inFrame = true;
    ForEachActive(f);
    w.FlushDestroyQueue();
    w.inFrame = false;
    if (w.hasPendingScene) {
        // Cleared before the load, so a scene requested while loading is not wiped afterwards.
        w.hasPendingScene = false;
        SceneManager::LoadScene(w.pendingScene);
    }
    // Must follow the reset of inFrame, or Quit would merely set the flag again.
    if (gQuitRequested) Application::Quit();
}
}  // namespace

void Application::NotifyPause(bool paused) {
    auto& w = EngineWorld::Get();
    Notify([&](Component* c) { w.Call(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void Application::NotifyFocus(bool focused) {
    auto& w = EngineWorld::Get();
    Notify([&](Component* c) { w.Call(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

namespace {
std::atomic<NetworkReachability> gReachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}  // namespace

NetworkReachability Application::InternetReachability() {
    return gReachability.load();
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    gReachability = reachability;
}

// The data folder override and the version keep their values.
void Application::ResetForTests() {
    gQuitting = false;
    gQuitRequested = false;
    gExitStatus = 0;
    gReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace engine
