#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The application's lifetime and its place on the machine.
class Application {
public:
    // The internal data folder: BOCCE_DATA_DIR, else $XDG_DATA_HOME/bocce, else ~/.local/share/bocce.
    // Created on first use.
    static std::filesystem::path DataPath();
    // Overrides the data folder (the program's --data-dir, tests); an empty path restores the default.
    static void SetDataPath(const std::filesystem::path& dir);

    // Asks the application to quit at the end of the current frame (at once outside a frame).
    static void Quit();
    // Quits as Quit does, with the status the program is to exit with (the highest asked for wins).
    static void Quit(int exitStatus);
    static int ExitStatus();
    static bool IsQuitting();
    static bool QuitRequested();
    // Withdraws a quit requested during the current frame; a quit that has happened stays.
    static void CancelQuit();

    static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
    static bool IsAndroid() { return Platform() == RuntimePlatform::Android; }
    static bool IsEditor() { return false; }

    // Whether the device reports a network connection. The desktop reports its local network as
    // reachable; tests set what they need.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Logs http and https links; nothing is launched on this platform. Gives whether the link was taken.
    static bool OpenURL(std::string_view url);

    static std::string Version();
    static void SetVersion(std::string version);

    // Pause, resume and focus, as the platform reports them; components hear them through their callbacks.
    // Destroys, scene loads and quits that listeners ask for take effect once every listener has heard it.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    // Back to the start state (tests).
    static void ResetForTests();

private:
    friend class Engine;
    static void MarkQuitting();
};

}  // namespace engine
