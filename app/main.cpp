// The bocce program: boots the engine, loads the built-in assets and runs the game's frame loop with the
// terminal display and typed or scripted commands.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "app/Boot.h"
#include "app/PhysicsBench.h"
#include "app/Play.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace {

// The general help is printed first and the extra commands add their own lines under the
// "Commands:" heading, so that heading has to stay last in this text.
void PrintHelp() {
    std::cout << "Usage: bocce [options] [command]\n"
                 "\n"
                 "Options:\n"
                 "  --help            show this help and exit\n"
                 "  --version         print the version and exit\n"
                 "  --data-dir DIR    keep saves in DIR instead of the default data folder\n"
                 "  --script FILE     play the commands in FILE (- for standard input) as fast as\n"
                 "                    possible, then quit\n"
                 "  --seed N          seed the game's random numbers, so that a match can be repeated\n"
                 "  --frames N        run N frames as fast as possible, then quit\n"
                 "                    (default: run in real time until quit or interrupted)\n"
                 "  --physics-bench   open the physics bench instead of the menu: the game's own\n"
                 "                    physics engine shoots a ball into a pack on a walled court\n"
                 "\n"
                 "Playing: on a terminal the game is drawn as text and you type a command a line;\n"
                 "commands piped or redirected into standard input are played like a script.\n"
                 "Typed commands:\n"
                 "  N, tap N          tap button N of the screen (as numbered there)\n"
                 "  tap TEXT          tap the button with that label (case does not matter)\n"
                 "  back              the back key\n"
                 "  throw X Z         aim and throw at the court point X across, Z along (the map's\n"
                 "                    figures); typed before your turn it waits for your turn\n"
                 "  wait S            let S seconds of the game go by\n"
                 "  wait for TEXT [S] go on once the screen shows TEXT (a text that ends in a\n"
                 "                    number goes in quotes); a script that waits more than S\n"
                 "                    seconds of the clock (30 by default) ends with an error\n"
                 "  quit              end the game\n"
                 "  help              list the commands\n"
                 "\n"
                 "Commands:\n"
                 "  play              run the game (the default)\n";
    app::PrintExtraCommands(std::cout);
}

// A whole number of 0 or more, all of the text.
std::optional<long long> WholeNumber(const char* text) {
    try {
        // stoll stops at the first character that is not part of the number, so the count of
        // characters used is compared with the whole length: "12x" uses 2 of 3 and is refused.
        size_t used = 0;
        long long value = std::stoll(text, &used);
        if (used != std::strlen(text) || value < 0) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        // stoll throws when there are no digits or the number does not fit a long long; both end
        // up as no value.
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // -1 stands for no frame limit. WholeNumber refuses negative values, so it can't be typed and
    // only means that --frames was not given.
    long frames = -1;
    std::optional<uint64_t> seed;
    std::optional<std::string> script;
    bool physicsBench = false;
    std::string command = "play";
    std::vector<std::string> commandArgs;
    // Arguments are handled strictly from left to right. --help and --version return at once, so
    // whatever follows them is not looked at, not even to report an error.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const bool last = i + 1 >= argc;
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--version") {
            std::cout << "bocce " << BOCCE_VERSION << "\n";
            return 0;
        } else if (a == "--data-dir") {
            if (last) {
                std::cerr << "bocce: --data-dir needs a folder\n";
                return 2;
            }
            // The value is taken by stepping i past it, so it is not read as an option itself. The
            // path is set during parsing, which puts it in place before either an extra command or
            // Boot runs.
            engine::Application::SetDataPath(argv[++i]);
        } else if (a == "--physics-bench") {
            physicsBench = true;
        } else if (a == "--script") {
            if (last) {
                std::cerr << "bocce: --script needs a file (- for standard input)\n";
                return 2;
            }
            // Any next argument is accepted, even one that starts with a dash; that is how "-"
            // gets through for standard input.
            script = argv[++i];
        } else if (a == "--frames" || a == "--seed") {
            // As the last argument the option has no value to read, so i stays put and the missing
            // value gets the same message as a malformed one.
            std::optional<long long> value = last ? std::nullopt : WholeNumber(argv[++i]);
            if (!value) {
                std::cerr << "bocce: " << a << " needs a whole number of 0 or more\n";
                return 2;
            }
            if (a == "--frames")
                frames = static_cast<long>(*value);
            else
                seed = static_cast<uint64_t>(*value);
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
    // Extra commands run without Boot and without the frame loop, and their result becomes the
    // exit code. Wrong usage gives 2, while a failed start of the game below gives 1.
    if (command != "play") {
        int rc = app::RunCommand(command, commandArgs);
        if (rc == app::kUnknownCommand) {
            std::cerr << "bocce: unknown command " << command << " (see --help)\n";
            return 2;
        }
        return rc;
    }

    app::PlayOptions options;
    options.frames = frames;
    // An unset script does not compare equal to "-". Asking for "-" reads standard input as a
    // script even on a terminal, where StandardInputCommands would take typed commands.
    if (script == "-") {
        options.commands = std::make_unique<engine::ScriptSource>(std::cin);
    } else if (script) {
        std::string error;
        // The script is opened before the engine boots, so a file that can't be opened ends the
        // program early with the reason on standard error.
        options.commands = engine::ScriptSource::Open(*script, error);
        if (!options.commands) {
            std::cerr << "bocce: " << error << "\n";
            return 2;
        }
    } else {
        options.commands = app::StandardInputCommands();
    }

    // Seeding comes before Boot and the bench, so that random numbers drawn while they load would
    // also come from the seeded sequence.
    if (seed) engine::Random::Seed(*seed);
    if (!app::Boot()) return 1;
    if (physicsBench && !app::LoadPhysicsBench()) return 1;
    // std::endl flushes this line before Play hands the same output to the terminal display.
    std::cout << "Data folder: " << engine::Application::DataPath().string() << std::endl;
    // The command source is owned by the options and moves into Play, so options.commands must not
    // be used after this call.
    long run = app::Play(std::move(options));
    std::cout << "Ran " << run << " frames." << std::endl;
    return engine::Application::ExitStatus();
}
