#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplaySnapshot.h"

namespace engine {

// What shows the game to a person. The engine asks the game's snapshot source after every frame in which
// the source's stamp moved (every frame when it has none) and hands the snapshot to the installed display
// only when it differs from the last one, so a display draws once per change. Drawing must not wait on
// anything: the frame loop goes on regardless of who watches.
class Display {
public:
    using Source = std::function<DisplaySnapshot()>;
    // A number that stays the same as long as the source's picture does, read before it is taken; none
    // while the picture may change from one frame to the next by itself.
    using Stamp = std::function<std::optional<uint64_t>()>;

    virtual ~Display() = default;
    virtual void Draw(const DisplaySnapshot& snapshot) = 0;
    // A short note for the person (a command's error, the help); shown apart from the snapshot.
    virtual void ShowMessage(const std::string& text) { (void)text; }

    // The display that draws (none: snapshots are still taken for the commands). Replaces any earlier one;
    // the new one draws the current snapshot after the next frame.
    static void Install(std::unique_ptr<Display> display);
    static Display* Installed();
    // Where the snapshot of a frame comes from (the game); none: nothing is taken. With a stamp, a frame
    // that ends on the stamp of the snapshot on show takes none.
    static void SetSource(Source source, Stamp stamp = nullptr);
    // The snapshot on show; when none was taken yet, one is taken now (empty without a source).
    static const DisplaySnapshot& Current();
    // Takes the frame's snapshot and draws it when it changed; run at the end of every frame.
    static void Present();
    // To the installed display's messages, else to the log.
    static void Message(const std::string& text);

    // Drops the display, the source and the last snapshot; also done by Engine::Reset.
    static void Reset();
};

}  // namespace engine
