/*
 * Keeps the list of part objects attached to a ball and changes their materials. AddPart parents
 * an object to the ball and records it with its type and model index, which HasPart and GetPart
 * search. SetMaterial and SetAlpha reach the renderers through the direct children of each
 * recorded part.
 */
#include "profile/BocceAssembler.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

using engine::SceneObject;

namespace {

// The renderers that a part's look paints: those of the part object's direct children.
template <class F>
void ForEachPartRenderer(const std::vector<BocceAssembler::AssembledPart>& parts, F&& f) {
    for (const auto& part : parts) {
        // The recorded object may be gone already; such an entry is passed over.
        SceneObject* model = part.model.get();
        if (!model) continue;
        for (SceneObject* child : model->Children())
            if (auto* renderer = child->GetComponent<engine::Renderer>()) f(*renderer);
    }
}

}  // namespace

bool BocceAssembler::HasPart(BoccePropertyType type, int id) const {
    for (const auto& part : assembledParts)
        if (part.type == type && part.modelIndex == id) return true;
    return false;
}

SceneObject* BocceAssembler::GetPart(BoccePropertyType type) const {
    for (const auto& part : assembledParts)
        if (part.type == type) return part.model.get();
    return nullptr;
}

void BocceAssembler::AddPart(SceneObject* part, BoccePropertyType type, int modelIndex) {
    if (!part) return;
    BoccePartInit(*part);
    // Adds without replacing a part of the same type. GetPart returns the first match, so a caller
    // that swaps parts has to call RemovePart first, as BoccePart::ApplyLook does.
    assembledParts.push_back({type, modelIndex, part});
}

void BocceAssembler::BoccePartInit(SceneObject& boccePart) {
    engine::Transform& t = boccePart.transform();
    // Read before SetParent and written back after it, so the local pose is the same whatever
    // reparenting does to it. The scale is not kept.
    const engine::Vector3 position = t.localPosition();
    const engine::Quaternion rotation = t.localRotation();
    boccePart.SetParent(gameObject());
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(engine::Vector3(kPartScale, kPartScale, kPartScale));
}

void BocceAssembler::RemovePart(BoccePropertyType type) {
    // Runs backwards because erasing shifts only the later entries, which have been visited. All
    // parts of the type go, not just the first.
    for (int i = static_cast<int>(assembledParts.size()) - 1; i >= 0; --i) {
        if (assembledParts[i].type != type) continue;
        // Destroyed before the erase, which drops the reference needed to reach the object.
        if (SceneObject* model = assembledParts[i].model.get()) engine::Object::Destroy(model);
        assembledParts.erase(assembledParts.begin() + i);
    }
}

void BocceAssembler::SetMaterial(const engine::Material& mat, bool /*keepOldTexture*/) {
    ForEachPartRenderer(assembledParts, [&mat](engine::Renderer& renderer) {
        // A copy taken before SetMaterial, since afterwards the renderer's material no longer
        // holds the old texture name.
        std::string texture = renderer.material().mainTexture();
        renderer.SetMaterial(mat);
        renderer.material().SetMainTexture(std::move(texture));
    });
}

void BocceAssembler::SetAlpha(float alpha) {
    ForEachPartRenderer(assembledParts, [alpha](engine::Renderer& renderer) {
        // Starts from the current colour so that red, green and blue are kept.
        engine::Color color = renderer.material().color();
        color.a = alpha;
        renderer.material().SetColor(color);
    });
}
