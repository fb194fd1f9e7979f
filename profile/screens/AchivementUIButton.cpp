/*
 * Fills one row of the mission list and replays that mission's story on a tap. Copying a row takes
 * two steps: the copy constructor records where the original's labels sit in its tree, and the
 * first Init looks up the same places in the copy's own tree. Until then a copied row has no
 * labels of its own.
 */
#include "profile/screens/AchivementUIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/QZ.h"
#include "profile/screens/AchivementsLayer.h"
#include "profile/QZStoryAchivementBase.h"
#include "screens/StoryDialogController.h"

namespace {
// "a/b" from `top` down to `object` ("" for top itself); none when `object` is not in top's tree.
std::optional<std::string> PathFrom(const engine::SceneObject* top, const engine::SceneObject* object) {
    if (object == top) return std::string();
    if (!object) return std::nullopt;
    // Climbs to `top` first and joins the names on the way back: for top > box > title the results
    // are "", "box" and "box/title".
    std::optional<std::string> above = PathFrom(top, object->parent());
    if (!above) return std::nullopt;
    return above->empty() ? object->name() : *above + "/" + object->name();
}
}  // namespace

AchivementUIButton::AchivementUIButton(const AchivementUIButton& other)
    : Component(), achivementsLayer(other.achivementsLayer), storyAchivement(other.storyAchivement) {
    auto mine = Labels();
    const std::array<const engine::Ref<engine::Label>*, 3> theirs = {&other.passLabel, &other.title,
                                                                     &other.text};
    for (size_t i = 0; i < mine.size(); ++i) {
        engine::Label* label = theirs[i]->get();
        if (label && other.gameObject()) labelPaths_[i] = PathFrom(other.gameObject(), label->gameObject());
        // A label outside the row is shared.
        if (!labelPaths_[i]) *mine[i] = *theirs[i];
    }
}

void AchivementUIButton::FindCopiedLabels() {
    auto mine = Labels();
    for (size_t i = 0; i < mine.size(); ++i) {
        // No path means the constructor already settled this label, as shared or null.
        if (!labelPaths_[i]) continue;
        engine::SceneObject* holder =
            labelPaths_[i]->empty() ? gameObject() : gameObject()->FindChild(*labelPaths_[i]);
        *mine[i] = holder ? holder->GetComponent<engine::Label>() : nullptr;
        // Dropped after one lookup, so that a later Init keeps the labels found here.
        labelPaths_[i].reset();
    }
}

void AchivementUIButton::Init(QZStoryAchivementBase* mission, AchivementsLayer* layer, int index) {
    FindCopiedLabels();
    storyAchivement = mission;
    achivementsLayer = layer;
    if (!mission) return;
    // The index counts from 0, so index 0 shows "1 " and the name.
    QZ::ChangeText(title, std::to_string(index + 1) + " " + mission->name);
    QZ::ChangeText(text, mission->GetDescription());
    if (passLabel) passLabel->gameObject()->SetActive(mission->isFinished());
}

void AchivementUIButton::OnClick() {
    AchivementsLayer* layer = achivementsLayer.get();
    if (!layer || !layer->story || !storyAchivement) return;
    layer->story->ShowWithAchivement(storyAchivement, true, true, false);
}
