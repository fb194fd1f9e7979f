#pragma once
#include <cstdint>

namespace engine {

// Counts the changes to the scenes that a viewer of them could see: an object made, destroyed, renamed,
// activated or moved in the tree, a component added, enabled or destroyed, the scene loaded, a scale that
// turns to or from zero across or up above a component that viewers read (Component::ReadByViewers); the
// interface raises it for a label's text and for the alpha of a label, or of a panel above one, that turns
// to or from nothing. Whatever a reader built from those at one count still holds at the same count, so a
// display builds its picture again only once the count moved. Moves, turns and other scale or alpha changes
// leave it alone: a moving widget costs only its own work.
class SceneChanges {
public:
    static uint64_t Count() { return count_; }
    static void Raise() { ++count_; }

private:
    static uint64_t count_;
};

}  // namespace engine
