#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Lays its children out in rows of `columns` cells (0: one row), each cell as wide as the widest child of
// its column and as high as the highest of its row, from the table's origin rightwards and downwards.
class Table : public Cloneable<Table> {
public:
    enum class Sorting { None, Alphabetic };

    int columns = 0;
    Vector2 padding;
    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    // Set to lay the children out in the next Update.
    bool repositionNow = false;
    Delegate<void()> onReposition;

    // The layout pass, now.
    void Reposition();
    // The children it lays out, in layout order.
    std::vector<SceneObject*> GetChildList() const;
    int repositionCount() const { return repositionCount_; }

protected:
    void Update() override;

private:
    int repositionCount_ = 0;
};

// Places its children on a grid of fixed cells, `maxPerLine` to a line (0: one line).
class Grid : public Cloneable<Grid> {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;

    void Reposition();
};

}  // namespace engine
