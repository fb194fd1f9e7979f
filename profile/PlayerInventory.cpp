/*
 * Names tournaments and ball parts by string keys and marks those keys as owned in one store.
 * Prices are only compared with the profile's coins; no method here takes coins, so the caller
 * must charge for a purchase.
 */
#include "profile/PlayerInventory.h"

#include "foundation/Singleton.h"
#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"

PlayerInventory& PlayerInventory::instance() {
    auto& slot = singleton_detail::PlainState<PlayerInventory>();
    if (!slot.instance) slot.instance.reset(new PlayerInventory());
    return *slot.instance;
}

int PlayerInventory::priceForTournament(int tournamentType) {
    if (tournamentType == 0) return 2;
    // Type 1 costs 1 * 10 + 5 = 15; from type 2 on the price is a flat 30.
    if (tournamentType < 2) return tournamentType * 10 + 5;
    return 30;
}

bool PlayerInventory::canPlayerBuyTournament(int tournamentType) const {
    return QZPlayerSettings::instance().Model().coins >= priceForTournament(tournamentType);
}

std::string PlayerInventory::tournamentName(int tournamentType) {
    if (tournamentType == 2) return "All Star";
    if (tournamentType == 1) return "World Championship";
    return "Friendly Tournament";
}

std::string PlayerInventory::keyForTournament(int tournamentType) {
    return "Tournament" + std::to_string(tournamentType);
}

void PlayerInventory::buyTournament(int tournamentType) {
    owned.addToOwned(keyForTournament(tournamentType));
}

std::string PlayerInventory::keyForBoccePart(BoccePropertyType type, int lookId) {
    // Buying and looking up must build the same key, and saved inventories hold it, so changing
    // this text would make looks already bought count as not owned.
    return "dartpart:" + BoccePropertyTypeName(type) + ":look:" + std::to_string(lookId);
}

void PlayerInventory::buyItem(BoccePropertyType type, int lookId) {
    owned.addToOwned(keyForBoccePart(type, lookId));
    owned.Save();
    if (Analytics* analytics = Analytics::instance()) analytics->ReportBuyBoccePart(type, lookId);
}

bool PlayerInventory::isOwned(BoccePropertyType type, int lookId) const {
    return owned.isOwned(keyForBoccePart(type, lookId));
}
