/*
 * Builds a row of ad icons from the current bundle when the panel starts. Build first loads the
 * bundle's sprite list and texture into the atlas, then creates one item for each ad that
 * ChooseAdsToDisplay returns. That method draws ads by weight through AddRandomAdToChosenAds and
 * then sorts the result. The draws share one process-wide generator, which SeedDraws can reset.
 */
#include "platform/screens/UIAdPanel.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "platform/AdBundle.h"
#include "platform/screens/AdItemButton.h"
#include "platform/Analytics.h"
#include "platform/QZSupportMenu.h"

namespace {
// The draws have a source of their own: they must not move the game's seeded random sequence, which
// replays a match.
std::mt19937_64& Draws() {
    // Created and seeded on first use; SeedDraws replaces this state for every panel, since the
    // draws are static.
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void UIAdPanel::SeedDraws(uint64_t seed) {
    Draws().seed(seed);
}

void UIAdPanel::Start() {
    Build();
}

void UIAdPanel::Build() {
    AdBundle* ads = AdBundle::instance();
    const AdBundle::Bundle* bundle = ads ? ads->GetBundle() : nullptr;
    // A bundle without a texture builds no icons and reports no showing.
    if (!bundle || !bundle->texture) return;
    // The result is not checked: with an unreadable list the atlas has no sprites, but the items
    // are still created.
    LoadSpriteList(*atlas, bundle->text.value_or(""));
    atlas->texture = bundle->texture;
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    int made = 0;
    for (const AdConfigModel& ad : ChooseAdsToDisplay()) {
        engine::SceneObject* item = itemPrefab ? itemPrefab->Instantiate(parent) : nullptr;
        if (!item) continue;
        // The number advances only for items really created, so the names run 0, 1, 2 without
        // gaps.
        item->SetName(std::to_string(made++));
        item->SetActive(true);
        // The icon and its badge get the shared atlas before Init gives them sprite names that
        // refer to it.
        if (auto* sprite = item->GetComponent<engine::Sprite>()) sprite->SetAtlas(atlas);
        if (auto* button = item->GetComponent<AdItemButton>()) {
            if (engine::Sprite* badge = button->badge.get()) badge->SetAtlas(atlas);
            button->Init(ad);
        }
    }
    if (engine::Table* layout = table.get()) layout->Reposition();
    if (Analytics* analytics = Analytics::instance()) analytics->ReportAdShow();
}

std::vector<AdConfigModel> UIAdPanel::ChooseAdsToDisplay() {
    AdBundle* ads = AdBundle::instance();
    const AdBundle::Bundle* bundle = ads ? ads->GetBundle() : nullptr;
    if (!bundle || !bundle->model || !bundle->model->adConfig) return {};
    // A copy, because the draws below take elements out of it and the bundle's own list must stay
    // whole.
    std::vector<AdConfigModel> available = *bundle->model->adConfig;
    std::vector<AdConfigModel> chosen;
    // Taken before the loop, as each draw shrinks available by one while chosen grows by one.
    const size_t count = available.size();
    while (chosen.size() < count && !available.empty()) AddRandomAdToChosenAds(available, chosen);
    chosen.insert(chosen.end(), available.begin(), available.end());
    // Weights are read once: GetWeight sanitises them, so the comparison is a strict weak order.
    std::vector<std::pair<float, AdConfigModel>> keyed;
    // std::move is only a cast here; the ad is moved when the pair is constructed, after GetWeight
    // has read it.
    for (AdConfigModel& ad : chosen) keyed.emplace_back(ads->GetWeight(ad), std::move(ad));
    // Group and weight settle the order. Ads equal in both come in no guaranteed order, since
    // std::sort is not stable.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.groupIndex != b.second.groupIndex) return a.second.groupIndex > b.second.groupIndex;
        return a.first > b.first;
    });
    chosen.clear();
    for (auto& [weight, ad] : keyed) chosen.push_back(std::move(ad));
    return chosen;
}

void UIAdPanel::AddRandomAdToChosenAds(std::vector<AdConfigModel>& available,
                                       std::vector<AdConfigModel>& chosen) {
    if (available.empty()) return;
    AdBundle* ads = AdBundle::instance();
    std::vector<float> weights;
    float total = 0;
    for (const AdConfigModel& ad : available) {
        weights.push_back(ads ? ads->GetWeight(ad) : 0.0f);
        total += weights.back();
    }
    // [0, total], both ends possible.
    float r = total * static_cast<float>(std::generate_canonical<double, 53>(Draws()));
    // The last ad is the fallback for when rounding leaves r slightly above zero after all the
    // subtractions.
    size_t picked = available.size() - 1;
    for (size_t i = 0; i < available.size(); ++i) {
        // Each ad covers a stretch of [0, total] as long as its weight. With weights 1 and 3 and r
        // = 2.5, the first leaves 1.5 and the second -1.5, so index 1 is picked. When all weights
        // are zero, r starts at 0 and the first ad is taken.
        r -= weights[i];
        if (r <= 0) {
            picked = i;
            break;
        }
    }
    chosen.push_back(std::move(available[picked]));
    // The last element fills the gap, so nothing else has to shift, but available loses its order.
    // The test avoids moving an element onto itself.
    if (picked != available.size() - 1) available[picked] = std::move(available.back());
    available.pop_back();
}

void UIAdPanel::FilterOutAllInstalledApps(std::vector<AdConfigModel>& ads) {
    std::erase_if(ads, [](const AdConfigModel& ad) {
        return ad.linkType == ActionLinkType::AppLink &&
               !QZSupportMenu::instance().isAppInstalled(ad.actionLink.value_or(""));
    });
}

bool UIAdPanel::LoadSpriteList(engine::Atlas& target, std::string_view text) {
    // Cleared first, so that each failure path below leaves an empty list and not the sprites of
    // an earlier bundle.
    target.sprites.clear();
    // With exceptions switched off, malformed text gives a discarded value, which the is_object
    // test then rejects.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_object() || !list.contains("sprites") || !list["sprites"].is_array()) return false;
    // Collected aside, so a bad entry halfway through leaves no partial list in the atlas.
    std::vector<engine::Atlas::SpriteData> sprites;
    try {
        for (const nlohmann::json& entry : list["sprites"]) {
            if (!entry.is_object()) return false;
            engine::Atlas::SpriteData sprite;
            // A missing key takes its default, while a value of the wrong type throws and ends in
            // the catch below.
            sprite.name = entry.value("name", std::string());
            sprite.x = entry.value("x", 0);
            sprite.y = entry.value("y", 0);
            sprite.width = entry.value("width", 0);
            sprite.height = entry.value("height", 0);
            sprites.push_back(std::move(sprite));
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    target.sprites = std::move(sprites);
    return true;
}
