/*
 * Builds lists of interface rows from copies of one template and reuses them. NextRow takes a row
 * from poolObjects, or copies the template when none is free, and records it in usedObjects;
 * ClearPool and RemoveFromUsed move rows back. A refill clears the pool, calls NextRow for each
 * entry and then lays out the table. The pool holds Refs, so a row destroyed elsewhere shows up as
 * an empty reference and must be tested before use.
 */
#include "ui/UIElementPool.h"

#include <algorithm>

#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/QZFormat.h"

void UIElementPool::Init() {
    // The template is itself a scene object and would otherwise appear among its copies.
    if (templateObject) templateObject->SetActive(false);
}

void UIElementPool::Init(engine::SceneObject* newParent, engine::SceneObject* newTemplate) {
    parent = newParent;
    templateObject = newTemplate;
    Init();
}

void UIElementPool::Attach(engine::SceneObject* row, engine::SceneObject* rowParent) const {
    if (!row || !rowParent) return;
    // Parenting comes first because the local values set below are relative to the new parent.
    row->SetParent(rowParent, false);
    if (keepOriginalTransform && templateObject) {
        // Position and rotation are copied in world space, which puts the row exactly over the
        // template whatever its parent; the scale is the local one, so the new parent's scale
        // still affects it.
        row->transform().SetPosition(templateObject->transform().position());
        row->transform().SetRotation(templateObject->transform().rotation());
        row->transform().SetLocalScale(templateObject->transform().localScale());
    } else {
        row->transform().SetLocalPosition(engine::Vector3::zero());
        row->transform().SetLocalRotation(engine::Quaternion::identity());
        row->transform().SetLocalScale(engine::Vector3::one());
    }
    // The row takes its parent's layer, not the template's.
    row->SetLayer(rowParent->layer());
}

engine::SceneObject* UIElementPool::CopyTemplate(engine::SceneObject* rowParent) const {
    if (!templateObject) return nullptr;
    engine::SceneObject* row = engine::SceneObject::Instantiate(*templateObject, rowParent);
    Attach(row, rowParent);
    return row;
}

engine::SceneObject* UIElementPool::NewRow(bool activate) {
    // The row enters neither list, so ClearPool, HideUnused and DestroyAll do not reach it; the
    // caller has to look after it.
    engine::SceneObject* row = CopyTemplate(parent.get());
    if (row) row->SetActive(activate);
    return row;
}

engine::SceneObject* UIElementPool::NextRow(engine::SceneObject* rowParent, bool activate) {
    engine::Ref<engine::SceneObject> row;
    if (!poolObjects.empty()) {
        // Rows are taken from the back; ClearPool relies on this for its order.
        row = poolObjects.back();
        poolObjects.pop_back();
    }
    // A free row destroyed meanwhile is replaced by a new copy.
    if (!row) row = CopyTemplate(rowParent);
    if (!row) return nullptr;
    usedObjects.push_back(row);
    row->SetActive(activate);
    // A reused row may still hang under the parent of its last use. A fresh copy already has the
    // right parent and skips this. With a null rowParent the row stays where it is.
    if (rowParent && row->parent() != rowParent) Attach(row.get(), rowParent);
    // The name is given on each use, after the row was added to the used list, because a reused
    // row may come back at another position.
    if (indexed) row->SetName(indexPrefix + QZFormat::IndexName(usedCount()));
    return row.get();
}

void UIElementPool::ClearPool(bool hide) {
    // Going backwards keeps rows in their places on a refill: used A, B, C are pushed as C, B, A,
    // so NextRow, taking from the back, returns A first.
    for (auto it = usedObjects.rbegin(); it != usedObjects.rend(); ++it) {
        // With hide false the rows stay visible, ready to be refilled without being switched off
        // and on; HideUnused afterwards hides those left over.
        if (hide && *it) (*it)->SetActive(false);
        poolObjects.push_back(*it);
    }
    usedObjects.clear();
}

void UIElementPool::ClearAndInit(bool hide) {
    ClearPool(hide);
    // Passes the current parent and template again, so the effect is to hide the template; the
    // free rows are kept.
    Init(parent.get(), templateObject.get());
}

void UIElementPool::HideUnused() {
    for (auto& row : poolObjects)
        if (row) row->SetActive(false);
}

void UIElementPool::RemoveFromUsed(engine::SceneObject* row) {
    auto it =
        std::find_if(usedObjects.begin(), usedObjects.end(),
                     [row](const engine::Ref<engine::SceneObject>& r) { return row && r.get() == row; });
    if (it == usedObjects.end()) return;
    // The row is not hidden here, and from the back of the free list it is the next one NextRow
    // returns.
    poolObjects.push_back(*it);
    usedObjects.erase(it);
}

void UIElementPool::DestroyAll() {
    // Destroys the rows in both lists but not the template, so NextRow can go on making new
    // copies.
    for (auto& row : poolObjects)
        if (row) engine::Object::Destroy(row.get());
    for (auto& row : usedObjects)
        if (row) engine::Object::Destroy(row.get());
    poolObjects.clear();
    usedObjects.clear();
}

void UIElementPool::RepositionTable(bool) {
    if (!parent) return;
    // The argument is ignored, and a parent without a Table is left as it is.
    if (auto* table = parent->GetComponent<engine::Table>()) table->Reposition();
}

namespace {
const engine::Widget* TemplateWidget(const engine::Ref<engine::SceneObject>& templateObject) {
    return templateObject ? templateObject->GetComponent<engine::Widget>() : nullptr;
}
}  // namespace

int UIElementPool::templateWidth() const {
    const auto* w = TemplateWidget(templateObject);
    // Zero stands for a missing template as well as for one without a Widget.
    return w ? w->width() : 0;
}

int UIElementPool::templateHeight() const {
    const auto* w = TemplateWidget(templateObject);
    return w ? w->height() : 0;
}

float UIElementPool::templateWidthScaled() const {
    // A width of 200 at local scale 0.5 gives 100. Scales of the parents are not included.
    return static_cast<float>(templateWidth()) *
           (templateObject ? templateObject->transform().localScale().x : 0);
}

float UIElementPool::templateHeightScaled() const {
    return static_cast<float>(templateHeight()) *
           (templateObject ? templateObject->transform().localScale().y : 0);
}
