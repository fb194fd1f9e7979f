#pragma once
#include <string>

#include "savedata/records/OwnedItemsDAO.h"
#include "savedata/SaveFile.h"

// A set of owned item names kept in one save file. Names compare exactly; a name once added stays.
class OwnedItems {
public:
    static constexpr const char* DefaultOwnedItemsFilename = "ownedItems.bytes";

    explicit OwnedItems(std::string filename);

    const std::string& OwnedItemsFilename() const { return file.Filename(); }
    void ReloadModel();
    // Saves only when the name was not owned yet.
    void addToOwned(const std::string& name);
    bool isOwned(const std::string& name) const;
    void Save();

    OwnedItemsDAO ownedItems;

private:
    SaveFile file;
};
