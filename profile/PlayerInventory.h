#pragma once
#include <memory>
#include <string>

#include "profile/records/BoccePropertyType.h"
#include "profile/BocceShopConfig.h"
#include "profile/OwnedItems.h"

// The game's inventory over "playerInventory.bytes": catalogue balls, ball-part looks and tournaments as
// item names.
class PlayerInventory {
public:
    static constexpr const char* InventoryFilename = "playerInventory.bytes";

    // The first access loads the store.
    static PlayerInventory& instance();

    void ReloadModel() { owned.ReloadModel(); }

    static int priceForTournament(int tournamentType);
    bool canPlayerBuyTournament(int tournamentType) const;
    static std::string tournamentName(int tournamentType);
    static std::string keyForTournament(int tournamentType);
    void buyTournament(int tournamentType);
    bool isTournamentOwned(int) const { return true; }

    // A catalogue ball is owned under its id; the coins are charged by the caller.
    void buyItem(const BocceShopConfig::BocceConfig& bocce) { owned.addToOwned(bocce.id()); }
    bool isOwned(const BocceShopConfig::BocceConfig& bocce) const { return owned.isOwned(bocce.id()); }

    static std::string keyForBoccePart(BoccePropertyType type, int lookId);
    // Always writes the file and reports the purchase, also for a look owned already.
    void buyItem(BoccePropertyType type, int lookId);
    bool isOwned(BoccePropertyType type, int lookId) const;

    OwnedItems owned;

private:
    PlayerInventory() : owned(InventoryFilename) {}
};
