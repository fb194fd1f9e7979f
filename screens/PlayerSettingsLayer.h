#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/GameConstants.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Prefab;
class Sprite;
class Table;
}  // namespace engine
class QZPlayerSettings;
class UICenterOnChild;

// The player's name, flag and reminder switch. In first-time mode (a profile without a name, at start-up)
// the screen can't be left without a name; the back key never leaves it, only the done button does. Name
// and flag also go to the player's league entry while a league runs.
class PlayerSettingsLayer : public UILayer {
public:
    // The name field's text while nothing is typed.
    static constexpr const char* kNamePlaceholder = "Enter your name";
    // Frames after activation during which the strip is laid out again.
    static constexpr int kRepositionFrames = 10;

    engine::Ref<engine::Table> table;
    // The name field's text: what the player typed.
    engine::Ref<engine::Label> name;
    // Taken from the table on the eleventh frame after activation.
    engine::Ref<UICenterOnChild> center;
    // One flag entry: a sprite "Flag" with a label "Name" below it.
    const engine::Prefab* flagTemplate = nullptr;
    std::map<const engine::SceneObject*, GameConstants::Country> countryMap;
    engine::Ref<engine::Sprite> notificationButton;
    engine::Ref<engine::Label> notificationLabel;
    QZPlayerSettings* player = nullptr;
    int tableReposition = 0;
    engine::Ref<engine::SceneObject> originalSelectedFlagTransform;
    // First-time mode: a name must be chosen before leaving.
    bool mustSelectNameAndFlag = false;

    void ShowFirstTime() { mustSelectNameAndFlag = true; }

    void OnDone();
    void OnNotifications();
    // The strip's arrows: the next or previous flag to the middle.
    void OnNextFlag() { MoveFlag(1); }
    void OnPreviousFlag() { MoveFlag(-1); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Replaces the base step: the back key does nothing here.
    void Update() override;

private:
    void BuildFlags();
    void ShowName();
    void Refresh();
    void FadeStrip();
    void MoveFlag(int steps);

    bool built_ = false;
    // The middle flag and the scene changes count of the last fade.
    engine::Ref<const engine::SceneObject> fadedMiddle_;
    std::optional<uint64_t> fadedAt_;
};
