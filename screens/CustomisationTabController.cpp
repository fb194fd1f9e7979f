/*
 * Steps through the looks of one ball part, shows the current one on the model with its price or
 * ownership, and saves or buys it. currentLooksIndex is the state the steps share: Init loads it
 * from the saved property, OnClick moves it, and GetActiveLook turns it into the look that the
 * badges, saving and buying work on. Both Init and OnClick end in ApplyLook, which keeps model,
 * badges and layer in step.
 */
#include "screens/CustomisationTabController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZFormat.h"
#include "profile/BocceAssembler.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "screens/BocceCustomisationCamera.h"
#include "screens/BocceCustomisationLayer.h"
#include "ui/UITools.h"

// Wraps at both ends: with four looks, forward from 3 gives 0 and back from 0 gives 3. The count
// must be at least 1, which OnClick checks beforehand.
int CustomisationTabController::UpdateIndex(int index, int count, bool forward) {
    int next = forward ? index + 1 : index - 1;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    return next;
}

const BocceModelConfig::BoccePart* CustomisationTabController::GetPart() const {
    const BocceModelConfig* config = BocceModelConfig::instance();
    if (!config || config->bocceModels.empty()) return nullptr;
    const int last = static_cast<int>(config->bocceModels.size()) - 1;
    // The type's numeric value serves as the index into the models, and a type beyond the list
    // falls back to the last part. The empty list is ruled out above because clamp needs a lower
    // bound no greater than the upper one.
    return config->GetBoccePart(std::clamp(static_cast<int>(modelType), 0, last));
}

const BocceModelConfig::ModelLook* CustomisationTabController::GetActiveLook() const {
    const BocceModelConfig::BoccePart* part = GetPart();
    return part ? part->GetModelLook(currentLooksIndex) : nullptr;
}

bool CustomisationTabController::isActiveLookOwned() const {
    // No look at all counts as owned, as there is nothing to buy.
    const BocceModelConfig::ModelLook* look = GetActiveLook();
    return !look || look->isOwned();
}

void CustomisationTabController::ApplyLook() {
    const BocceModelConfig::BoccePart* part = GetPart();
    if (part && bocceAssembler) part->ApplyLook(*bocceAssembler, currentLooksIndex);
    UpdatePrice();
    // Told last, when the index, the model and the badges already show the new look.
    if (BocceCustomisationLayer* layer = customisationLayer.get()) layer->OnModelUpdated();
}

void CustomisationTabController::Init() {
    currentLooksIndex = QZPlayerSettings::instance().BoccePropertyForType(modelType).activeIndex;
    // A saved index beyond the looks shows (and saves) the nearest look.
    if (const BocceModelConfig::ModelLook* look = GetActiveLook()) currentLooksIndex = look->index;
    ApplyLook();
}

void CustomisationTabController::OnEnable() {
    if (BocceCustomisationCamera* camera = cam.get()) camera->SetNewDestination(modelType);
    UpdatePrice();
}

void CustomisationTabController::OnClick(bool forward) {
    const BocceModelConfig::BoccePart* part = GetPart();
    if (!part || part->look.empty()) return;
    const int count = static_cast<int>(part->look.size());
    // Clamped before the step: with four looks a stale index of 9 counts as 3, so going back leads
    // to 2 instead of wrapping to 0.
    currentLooksIndex = UpdateIndex(std::clamp(currentLooksIndex, 0, count - 1), count, forward);
    ApplyLook();
}

void CustomisationTabController::UpdatePrice() {
    // All badges go off first, so exactly one of the branches below decides what shows.
    for (engine::Sprite* badge : {dollarsSprite.get(), coinsSprite.get(), msgSprite.get()})
        UITools::SetActive(badge, false);
    const BocceModelConfig::ModelLook* look = GetActiveLook();
    if (const BocceModelConfig::BoccePart* part = GetPart(); part && look)
        UITools::ChangeText(lookLabel.get(), "Look " + std::to_string(look->index + 1) + "/" +
                                                 std::to_string(part->look.size()));
    // The order matters: a coin price wins when a look has both prices, and a look with neither is
    // labelled as owned.
    if (!look || look->isOwned()) {
        UITools::SetActive(msgSprite.get(), true);
        UITools::ChangeText(msgLabel.get(), std::string("owned"));
    } else if (look->coinPrice > 0) {
        UITools::SetActive(coinsSprite.get(), true);
        UITools::ChangeText(coinsLabel.get(), QZFormat::FormatPrice(look->coinPrice));
    } else if (look->dollarPrice > 0) {
        UITools::SetActive(dollarsSprite.get(), true);
        UITools::ChangeText(dollarsLabel.get(), QZFormat::FormatPrice(look->dollarPrice));
    } else {
        UITools::SetActive(msgSprite.get(), true);
        UITools::ChangeText(msgLabel.get(), std::string("owned"));
    }
}

void CustomisationTabController::OnSaveBocce() {
    // Takes the index of the look actually shown, so an index beyond the list isn't written to the
    // settings.
    if (const BocceModelConfig::ModelLook* look = GetActiveLook()) currentLooksIndex = look->index;
    QZPlayerSettings::instance().SaveBocceProperty(currentLooksIndex, modelType);
    UpdatePrice();
}

void CustomisationTabController::OnBuyBocce() {
    const BocceModelConfig::ModelLook* look = GetActiveLook();
    if (look && !look->isOwned()) PlayerInventory::instance().buyItem(modelType, look->index);
}
