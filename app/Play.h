#pragma once
#include <memory>

#include "engine/display/CommandSource.h"

namespace app {

// The commands of standard input: typed ones on a terminal, a script from a pipe or a file, else none
// (an empty /dev/null would end the game at once).
std::unique_ptr<engine::CommandSource> StandardInputCommands();

struct PlayOptions {
    // Frames to run, or -1 until the game quits.
    long frames = -1;
    // Where the commands come from; none: the game runs without them.
    std::unique_ptr<engine::CommandSource> commands;
    // Output and its terminal state go to this descriptor (the program's standard output).
    int outputFd = 1;
};

// Runs the booted game's frame loop with the terminal display on the output and the commands. Frames are
// paced in real time only while a person plays (typed commands, or none and no frame count), and then the
// engine's real time is the wall clock; a script or a frame count runs as fast as the machine goes, with
// real time kept to the frame times, except while the game waits on the outside world (engine::Pacing):
// then frames go by the wall clock too. Ctrl-C ends the loop at the end of a frame; the terminal is given
// back when it ends. Gives the frames run.
long Play(PlayOptions options);

}  // namespace app
