#include "profile/OwnedItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "savedata/ProtoIO.h"
#include "savedata/SaveFileBackup.h"

OwnedItems::OwnedItems(std::string filename) : filename(std::move(filename)) {
    ReloadModel();
}

void OwnedItems::ReloadModel() {
    std::optional<OwnedItemsDAO> loaded;
    if (ProtoIO::LoadFromFile(filename, loaded)) {
        ownedItems = std::move(*loaded);
    } else {
        SaveFileBackup::KeepUndecodable(filename);
        ownedItems = OwnedItemsDAO{};
        if (!ProtoIO::SaveToFile(filename, ownedItems))
            engine::Log::Error("Could not write a new " + filename);
    }
    if (!ownedItems.ownedItems) {
        ownedItems.ownedItems = std::vector<OwnedItemDAO>{};
        if (!ProtoIO::SaveToFile(filename, ownedItems)) engine::Log::Error("Could not write " + filename);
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
    if (!ProtoIO::SaveToFileCloudSync(filename, ownedItems)) engine::Log::Error("Could not save " + filename);
}
