#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Table.h"
#include "platform/records/InAppAdsModel.h"

// A table of cross-promotion icons from the current ad bundle, in a weighted random order. It fills
// itself once, when it first starts.
class UIAdPanel : public engine::Component {
public:
    engine::Ref<engine::Table> table;
    // One icon, holding an AdItemButton.
    const engine::Prefab* itemPrefab = nullptr;
    // Its sheet and sprite list come from the bundle; the icons' sprites share it.
    std::shared_ptr<engine::Atlas> atlas = std::make_shared<engine::Atlas>();

    // The bundle's ads in display order: weighted draws without replacement, then sorted by group
    // (higher first) and weight (higher first).
    std::vector<AdConfigModel> ChooseAdsToDisplay();
    // One weighted draw from `available` into `chosen`.
    static void AddRandomAdToChosenAds(std::vector<AdConfigModel>& available,
                                       std::vector<AdConfigModel>& chosen);
    // Keeps the publisher links and the app links whose app is installed.
    static void FilterOutAllInstalledApps(std::vector<AdConfigModel>& ads);
    // The sprite list of a bundle: {"sprites": [{"name", "x", "y", "width", "height"}, ...]}; false for
    // text that is not one (the list is then left empty).
    // The draws' own random source (tests make them repeatable).
    static void SeedDraws(uint64_t seed);
    static bool LoadSpriteList(engine::Atlas& atlas, std::string_view text);

protected:
    void Start() override;

private:
    void Build();
};
