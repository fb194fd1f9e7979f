/*
 * Holds the models and looks of each ball part and builds a ball from the player's choices.
 * ReadJson fills the parts; Init must follow, as it links each look to its part and works out the
 * length ranges. CreateBocce takes the active index of each part type from the profile and lets
 * ApplyLook either repaint the present part or swap in a new one. The BocceAssembler keeps the
 * objects that result.
 */
#include "profile/BocceModelConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetReader.h"
#include "profile/BocceAssembler.h"
#include "profile/BocceModelPrefabs.h"
#include "profile/PlayerInventory.h"
#include "profile/ProfileAsset.h"
#include "profile/QZPlayerSettings.h"

using engine::SceneObject;

namespace {
// The colour a look's texture is painted with.
constexpr engine::Color kLookColor(0.1f, 1, 0, 1);
}  // namespace

// ---- looks --------------------------------------------------------------------------------------------

std::optional<std::string> BocceModelConfig::ModelLook::FetchTexture(BoccePropertyType) const {
    // No value means no texture change: ChangeTexture then leaves both texture and colour as the
    // model has them.
    if (textureName.empty()) return std::nullopt;
    return kTextureFolder + textureName;
}

bool BocceModelConfig::ModelLook::isOwned() const {
    // The part pointer is set by Init; a look without it counts as not owned.
    return part && PlayerInventory::instance().isOwned(part->type, index);
}

void BocceModelConfig::ModelLook::Init(const BoccePart* p, int i) {
    // Points into the config's list of parts, so growing or copying that list afterwards would
    // leave the pointer stale until Init runs again.
    part = p;
    index = i;
}

int BocceModelConfig::Version::getCountForVersion(int version, int listCount) const {
    // The first entry in list order that reaches the version wins, so entries should stand in
    // ascending order. With limits 1 and 2 and counts 3 and 5, version 2 gives 5, cut to 4 if the
    // list has only 4; version 3 matches nothing and gives the whole list.
    for (const auto& v : versions)
        if (v.maxVersionWithCount >= version) return std::min(v.count, listCount);
    return listCount;
}

// ---- parts --------------------------------------------------------------------------------------------

void BocceModelConfig::BoccePart::Init() {
    for (int i = 0; i < static_cast<int>(look.size()); ++i) look[i].Init(this, i);
    if (look.empty()) {
        engine::Log::Error("BocceModelConfig: part " + BoccePropertyTypeName(type) + " has no looks");
        // A range of 1 to 1 leaves the product in BocceModelConfig::Init unchanged.
        lengthRange = FloatRange(1, 1);
        return;
    }
    // Needs at least one look, because on an empty list both iterators would be the end and could
    // not be dereferenced.
    auto [shortest, longest] = std::minmax_element(
        look.begin(), look.end(),
        [](const ModelLook& a, const ModelLook& b) { return a.lineLength < b.lineLength; });
    lengthRange = FloatRange(shortest->lineLength, longest->lineLength);
}

const BocceModelConfig::ModelLook* BocceModelConfig::BoccePart::GetModelLook(int index) const {
    if (look.empty()) return nullptr;
    // An index outside the list takes the nearest look: with 4 looks, -1 gives the first and 9
    // gives the last.
    return &look[std::clamp(index, 0, static_cast<int>(look.size()) - 1)];
}

void BocceModelConfig::BoccePart::ApplyLook(BocceAssembler& bocceAssembler, int lookIndex) const {
    const ModelLook* chosen = GetModelLook(lookIndex);
    if (!chosen) return;
    engine::Log::Info(std::to_string(chosen->modelID));
    // Looks can share a model, so when the right model is already in place only its texture
    // changes and the object is kept.
    if (bocceAssembler.HasPart(type, chosen->modelID)) {
        engine::Log::Info("Has part");
        if (SceneObject* object = bocceAssembler.GetPart(type)) ChangeTexture(*object, *chosen);
        return;
    }
    engine::Log::Info("Doesn't have part");
    // Made already textured.
    SceneObject* object = CreateBoccePart(*chosen);
    if (!object) return;
    // The old part is removed only once the new one exists, so a look that names no model leaves
    // the ball as it was. Removal also has to precede AddPart, or it would destroy the new part
    // too.
    bocceAssembler.RemovePart(type);
    bocceAssembler.AddPart(object, type, chosen->modelID);
}

SceneObject* BocceModelConfig::BoccePart::CreateBoccePart(const ModelLook& newLook) const {
    // modelID is a position in this part's model list, so it is checked against that list's size
    // and for an empty slot.
    if (newLook.modelID < 0 || newLook.modelID >= static_cast<int>(model.size()) || !model[newLook.modelID]) {
        engine::Log::Error("BocceModelConfig: look " + std::to_string(newLook.index) + " names no model");
        return nullptr;
    }
    SceneObject* part = model[newLook.modelID]->Instantiate();
    ChangeTexture(*part, newLook);
    return part;
}

void BocceModelConfig::BoccePart::ChangeTexture(SceneObject& boccePart, const ModelLook& newLook) const {
    auto texture = newLook.FetchTexture(type);
    if (!texture) return;
    // Only renderers on direct children are painted, the same ones that BocceAssembler changes;
    // one on the part object itself is not touched.
    for (SceneObject* child : boccePart.Children()) {
        auto* renderer = child->GetComponent<engine::Renderer>();
        if (!renderer) continue;
        renderer->material().SetMainTexture(*texture);
        renderer->material().SetColor(kLookColor);
    }
}

// ---- the asset ----------------------------------------------------------------------------------------

const BocceModelConfig* BocceModelConfig::instance() {
    return ProfileAsset<BocceModelConfig>::Get();
}

void BocceModelConfig::SetInstanceForTests(std::unique_ptr<BocceModelConfig> config) {
    ProfileAsset<BocceModelConfig>::Replace(std::move(config));
}

void BocceModelConfig::Init() {
    // Starting again from 1 keeps a repeated Init from multiplying onto the old result.
    difficultyMultRange = FloatRange(1, 1);
    for (auto& part : bocceModels) {
        part.Init();
        // The products bound the combined line length over all parts: ranges 0.5 to 1 and 0.8 to
        // 1.5 give 0.4 to 1.5. This holds as long as no length is negative.
        difficultyMultRange.min *= part.lengthRange.min;
        difficultyMultRange.max *= part.lengthRange.max;
    }
}

void BocceModelConfig::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("bocceModels", [this](const AssetReader& r) {
        // The reference stays valid through this callback, since nothing is added to bocceModels
        // until the next entry.
        BoccePart& part = bocceModels.emplace_back();
        r.ReadEnum("type", part.type, 1);
        std::vector<std::string> models;
        r.Read("model", models);
        for (const auto& name : models) {
            const engine::Prefab* prefab = BocceModelPrefabs::Find(name);
            // An unknown name stops the load. Skipping it would shift the later models and make
            // every following modelID point at the wrong one.
            if (!prefab) throw AssetReader::Error(r.Context() + ": no ball model named '" + name + "'");
            part.model.push_back(prefab);
        }
        r.ReadObjectList("look", [&part](const AssetReader& l) {
            ModelLook& look = part.look.emplace_back();
            l.Read("modelID", look.modelID);
            l.Read("textureName", look.textureName);
            l.Read("dollarPrice", look.dollarPrice);
            l.Read("coinPrice", look.coinPrice);
            l.Read("lineLength", look.lineLength);
        });
        r.ReadObject("versions", [&part](const AssetReader& v) {
            v.ReadObjectList("versions", [&part](const AssetReader& c) {
                // Entries keep the order of the asset, which getCountForVersion depends on.
                auto& count = part.versions.versions.emplace_back();
                c.Read("maxVersionWithCount", count.maxVersionWithCount);
                c.Read("count", count.count);
            });
        });
    });
}

const BocceModelConfig::BoccePart* BocceModelConfig::GetBoccePart(int index) const {
    if (index < 0 || index >= static_cast<int>(bocceModels.size())) return nullptr;
    // Points into the list and is owned by the config; callers must allow for null when the index
    // is out of range.
    return &bocceModels[index];
}

void BocceModelConfig::CreateBocce(BocceAssembler& bocceAssembler) const {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // A saved index beyond the list still gives a look, because GetModelLook clamps it. Parts
    // whose model has not changed are only repainted, so this can be called again on a finished
    // ball.
    for (const auto& part : bocceModels)
        part.ApplyLook(bocceAssembler, profile.BoccePropertyForType(part.type).activeIndex);
}

void BocceModelConfig::DeleteBocce(BocceAssembler& bocceAssembler) const {
    // Removes only the part types that this config lists; other parts in the assembler stay.
    for (const auto& part : bocceModels) bocceAssembler.RemovePart(part.type);
}
