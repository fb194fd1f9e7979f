#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Reuses the objects of list rows: rows are copies of one template under one parent, handed out on demand
// and all returned in one sweep when the list is rebuilt. A list is rebuilt with ClearAndInit(true), one
// NextElement per row, HideUnused() and RepositionTable.
//
// The rows are scene objects; the pool keeps them (free and used) until DestroyAll.
class UIElementPool {
public:
    engine::Ref<engine::SceneObject> parent;
    // Kept deactivated. ("template" is a keyword here.)
    engine::Ref<engine::SceneObject> templateObject;
    // Names each row handed out after its position: indexPrefix and five digits.
    bool indexed = false;
    std::string indexPrefix;
    std::vector<engine::Ref<engine::SceneObject>> poolObjects;
    std::vector<engine::Ref<engine::SceneObject>> usedObjects;
    // Rows take the template's world pose and local scale instead of the parent's origin.
    bool keepOriginalTransform = false;

    void Init();
    void Init(engine::SceneObject* newParent, engine::SceneObject* newTemplate);

    // The next row (the last freed one first), activated or not, as its component T (null when it has
    // none; T = SceneObject gives the row itself). Null without a template.
    template <class T>
    T* NextElement(bool activate) {
        return NextElement<T>(parent.get(), activate);
    }
    template <class T>
    T* NextElement(engine::SceneObject* rowParent, bool activate) {
        return As<T>(NextRow(rowParent, activate));
    }
    // A new active row under `parent` that the pool does not keep.
    template <class T>
    T* CreateNewNotInPool() {
        return As<T>(NewRow(true));
    }

    void ClearPool(bool hide);
    void ClearAndInit(bool hide);
    void HideUnused();
    // The row goes back to the free list, still active.
    void RemoveFromUsed(engine::SceneObject* row);
    // At the end of the frame while one runs.
    void DestroyAll();
    // Lays the parent's table out now, when it has one.
    void RepositionTable(bool force);

    int usedCount() const { return static_cast<int>(usedObjects.size()); }
    int templateWidth() const;
    int templateHeight() const;
    float templateWidthScaled() const;
    float templateHeightScaled() const;

private:
    template <class T>
    static T* As(engine::SceneObject* row) {
        if (!row) return nullptr;
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            return row;
        else
            return row->GetComponent<T>();
    }
    engine::SceneObject* NextRow(engine::SceneObject* rowParent, bool activate);
    engine::SceneObject* NewRow(bool activate);
    engine::SceneObject* CopyTemplate(engine::SceneObject* rowParent) const;
    void Attach(engine::SceneObject* row, engine::SceneObject* rowParent) const;
};
