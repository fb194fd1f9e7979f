#pragma once

namespace engine {

// Frames stepped as fast as they go (a script, a frame count) run the game's clock ahead of the wall
// clock. Whatever waits on the world outside the game with a timeout counted in frame time (a connection
// being made, a request's answer, a room's join answer) holds a Pacing::Hold while it waits, and the
// program paces its frames to the wall clock while any is held: the outside world then gets the time the
// game gives it, as on a device.
class Pacing {
public:
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Whether anything waits on the outside world now.
    static bool Held();
};

}  // namespace engine
