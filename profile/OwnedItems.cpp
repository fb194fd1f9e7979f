/*
 * Loads a list of owned item names from a save file, answers lookups by linear search and writes
 * the list back when a new name is added.
 */
#include "profile/OwnedItems.h"

#include <algorithm>

OwnedItems::OwnedItems(std::string filename) : file(std::move(filename)) {
    ReloadModel();
}

void OwnedItems::ReloadModel() {
    ownedItems = file.LoadOrCreate<OwnedItemsDAO>();
    // A record without a list gets an empty one here, because isOwned and addToOwned dereference
    // the optional without checking it.
    if (!ownedItems.ownedItems) {
        ownedItems.ownedItems = std::vector<OwnedItemDAO>{};
        file.SaveFresh(ownedItems);
    }
}

void OwnedItems::addToOwned(const std::string& name) {
    if (isOwned(name)) return;
    OwnedItemDAO item;
    item.name = name;
    ownedItems.ownedItems->push_back(std::move(item));
    Save();
}

bool OwnedItems::isOwned(const std::string& name) const {
    const auto& items = *ownedItems.ownedItems;
    return std::any_of(items.begin(), items.end(),
                       [&name](const OwnedItemDAO& item) { return item.name && *item.name == name; });
}

void OwnedItems::Save() {
    file.Save(ownedItems);
}
