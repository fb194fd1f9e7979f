// bocce-backend-tools: the developer's leaderboard tools, run against the backend that the data folder's
// secrets name. Not part of the game.
//
//   bocce-backend-tools [--data-dir DIR] populate START END NAME LEVEL SCORE [COUNTRY]
//   bocce-backend-tools [--data-dir DIR] positions START END
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "tools/backend/PlayerPositionRequestTest.h"
#include "tools/backend/QZLeaderboardsPopulation.h"

namespace {

std::optional<int32_t> Number(const std::string& text) {
    try {
        size_t used = 0;
        long value = std::stol(text, &used);
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

constexpr const char* kUsage =
    "Usage: bocce-backend-tools [--data-dir DIR] populate START END NAME LEVEL SCORE [COUNTRY]\n"
    "       bocce-backend-tools [--data-dir DIR] positions START END\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

// Steps frames in real time until the tool calls back.
void RunUntil(const bool& done) {
    while (!done) {
        engine::Engine::Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() >= 2 && args[0] == "--data-dir") {
        engine::Application::SetDataPath(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage();
    const std::string command = args[0];
    bool done = false;
    engine::SceneObject* object = engine::SceneObject::Create("BackendTools");
    if (command == "populate" && (args.size() == 6 || args.size() == 7)) {
        auto start = Number(args[1]), end = Number(args[2]), level = Number(args[4]), score = Number(args[5]);
        if (!start || !end || !level || !score) return Usage();
        auto* tool = object->AddComponent<QZLeaderboardsPopulation>();
        tool->startPid = *start;
        tool->endPid = *end;
        tool->nameBase = args[3];
        tool->level = *level;
        tool->startScore = *score;
        if (args.size() == 7) tool->updateCountry = args[6];
        tool->UpdateLeaderboards([&] { done = true; });
    } else if (command == "positions" && args.size() == 3) {
        auto start = Number(args[1]), end = Number(args[2]);
        if (!start || !end) return Usage();
        auto* tool = object->AddComponent<PlayerPositionRequestTest>();
        tool->startPid = *start;
        tool->endPid = *end;
        tool->GetPlayerPositionList([&] { done = true; });
    } else {
        return Usage();
    }
    RunUntil(done);
    std::cout << command << ": done\n";
    return 0;
}
