#include "app/Play.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/DisplaySource.h"
#include "app/MatchCommands.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Pacing.h"
#include "engine/core/Time.h"
#include "engine/display/CommandConsole.h"
#include "engine/display/Display.h"
#include "engine/display/TerminalDisplay.h"
#include "engine/display/TerminalOutput.h"

namespace app {

std::unique_ptr<engine::CommandSource> StandardInputCommands() {
    if (::isatty(0) == 1) return std::make_unique<engine::TypedSource>(0);
    struct stat info {};
    if (::fstat(0, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISREG(info.st_mode)))
        return std::make_unique<engine::ScriptSource>(std::cin);
    return nullptr;
}

long Play(PlayOptions options) {
    constexpr float kFrameTime = 1.0f / 60.0f;
    const bool person = !options.commands ? options.frames < 0 : options.commands->Interactive();
    const bool realTime = person && options.frames < 0;

    engine::TerminalOutput output(options.outputFd);
    output.CatchSignals();
    // The log would write over the screen.
    if (output.isTerminal() && ::isatty(2) == 1) engine::Log::SetEchoToStderr(false);
    engine::TerminalDisplay::Options look;
    look.terminal = output.isTerminal();
    look.screenRows = output.Rows();
    engine::Display::Install(std::make_unique<engine::TerminalDisplay>(output.Sink(), look));
    InstallDisplaySource();
    MatchCommands::InstallHooks();
    engine::CommandConsole console(std::move(options.commands));
    // Paced frames live by the wall clock; frames stepped as fast as they go keep real time to the frame
    // times, so that a script plays the same each time.
    engine::Time::UseRealClock(realTime ? engine::Time::RealClock::Steady : engine::Time::RealClock::Frames);

    long run = 0;
    while ((options.frames < 0 || run < options.frames) && !engine::Application::IsQuitting()) {
        if (engine::TerminalOutput::StopRequested()) engine::Application::Quit();
        if (engine::Application::IsQuitting()) break;
        auto next = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrameTime);
        engine::Engine::Step(kFrameTime);
        ++run;
        // A game waiting on the outside world gets the wall clock's time, script or not.
        if (realTime || engine::Pacing::Held()) std::this_thread::sleep_until(next);
    }
    if (!engine::Application::IsQuitting()) engine::Application::Quit();
    // The last screen is written before the output closes.
    engine::Display::Install(nullptr);
    return run;
}

}  // namespace app
