// The bocce program: boots the engine, loads the built-in assets and runs the game's frame loop.
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "app/Boot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

void PrintHelp() {
    std::cout << "Usage: bocce [options] [command]\n"
                 "\n"
                 "Options:\n"
                 "  --help            show this help and exit\n"
                 "  --version         print the version and exit\n"
                 "  --data-dir DIR    keep saves in DIR instead of the default data folder\n"
                 "  --frames N        run N frames as fast as possible, then quit\n"
                 "                    (default: run in real time until interrupted)\n"
                 "\n"
                 "Commands:\n"
                 "  play              run the game (the default)\n";
    app::PrintExtraCommands(std::cout);
}
}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    std::string command = "play";
    std::vector<std::string> commandArgs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--version") {
            std::cout << "bocce " << BOCCE_VERSION << "\n";
            return 0;
        } else if (a == "--data-dir") {
            if (i + 1 >= argc) {
                std::cerr << "bocce: --data-dir needs a folder\n";
                return 2;
            }
            engine::Application::SetDataPath(argv[++i]);
        } else if (a == "--frames") {
            if (i + 1 >= argc) {
                std::cerr << "bocce: --frames needs a number\n";
                return 2;
            }
            try {
                size_t used = 0;
                frames = std::stol(argv[++i], &used);
                if (used != std::strlen(argv[i]) || frames < 0) throw std::invalid_argument("");
            } catch (const std::exception&) {
                std::cerr << "bocce: --frames needs a whole number of 0 or more\n";
                return 2;
            }
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "bocce: unknown option " << a << " (see --help)\n";
            return 2;
        } else if (command == "play" && commandArgs.empty() && a != "play") {
            command = a;
        } else {
            commandArgs.push_back(a);
        }
    }

    engine::Application::SetVersion(BOCCE_VERSION);
    if (command != "play") {
        int rc = app::RunCommand(command, commandArgs);
        if (rc == app::kUnknownCommand) {
            std::cerr << "bocce: unknown command " << command << " (see --help)\n";
            return 2;
        }
        return rc;
    }

    if (!app::Boot()) return 1;
    std::cout << "Data folder: " << engine::Application::DataPath().string() << std::endl;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    constexpr float kFrameTime = 1.0f / 60.0f;
    long run = 0;
    while ((frames < 0 || run < frames) && !engine::Application::IsQuitting()) {
        if (gStop) engine::Application::Quit();
        if (engine::Application::IsQuitting()) break;
        auto next = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrameTime);
        engine::Engine::Step(kFrameTime);
        ++run;
        if (frames < 0) std::this_thread::sleep_until(next);
    }
    if (!engine::Application::IsQuitting()) engine::Application::Quit();
    std::cout << "Ran " << run << " frames." << std::endl;
    return 0;
}
