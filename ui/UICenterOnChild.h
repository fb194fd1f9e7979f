#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class ScrollView;
}

// Sits on a scroll view's table and springs one of the table's entries to the middle of the view. The
// entry in the middle is the chosen one; nothing is chosen until something is centred.
class UICenterOnChild : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollView;

    engine::SceneObject* centeredObject() const { return centered_.get(); }
    // Moves the view so that the entry is in the middle; a null entry or one not under the table is
    // ignored.
    void CenterOn(engine::SceneObject* entry);
    // Snaps to the shown entry nearest to the middle of the view; none when the table has no shown entry.
    void Recenter();
    // Centres the shown entry `steps` places after (or, negative, before) the centred one, stopping at the
    // ends of the table.
    void Move(int steps);

private:
    std::vector<engine::SceneObject*> ShownEntries() const;

    engine::Ref<engine::SceneObject> centered_;
};
