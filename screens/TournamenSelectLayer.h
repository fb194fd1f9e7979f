#pragma once
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
class ScrollView;
class Table;
}  // namespace engine

// The tournament selection screen: one TournamentSelectButton per tournament type. On the eleventh frame
// after it shows, its list is laid out again and the first entry aligned to the top of the view.
class TournamenSelectLayer : public UILayer {
public:
    engine::Ref<engine::SceneObject> firstObject;
    engine::Ref<engine::ScrollView> view;
    engine::Ref<engine::Table> table;
    int tableRepositionCount = 0;
    bool isAligned = false;

protected:
    void OnEnable() override;
    void Update() override;
};
