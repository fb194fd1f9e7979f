#pragma once
#include <string>

#include "match/services/ArenaType.h"
#include "online/MultiplayerRooms.h"

// The rules the legacy lobby and the legacy synced match settle between two devices.
namespace LegacyLobbyRules {

// The room type's name as the rooms call it ("Rookie", "Wizard", ...).
std::string RoomTypeName(MultiplayerRoomType type);

// A rating with one decimal, a half going to the even digit (1234.25 -> "1234.2", 1234.75 -> "1234.8").
std::string RatingText(float rating);

// 0 (this device throws first) when its stamp is the larger, else 1. Equal stamps are a tie that the
// lobby breaks by drawing again.
int FirstThrowerTag(float ownStamp, float opponentStamp);
// The reconnection room both devices use: the proposal of the device with the larger stamp.
const std::string& SupportRoomName(float ownStamp, const std::string& ownProposal, float opponentStamp,
                                   const std::string& opponentProposal);

// The arena a match with an opponent of that card version is played on: version 3 knows the dock for
// King and Wizard and the park for Rookie; older versions know only the old arena and the dock.
ArenaType ArenaForOpponent(ArenaType roomArena, MultiplayerRoomType room, int opponentVersion);

// Text that came from the other device, cut to `maxBytes` without splitting a UTF-8 character.
std::string ForDisplay(const std::string& peerText, size_t maxBytes);
// Limits for the opponent's name and a quick-chat line.
constexpr size_t kMaxPeerName = 32;
constexpr size_t kMaxPeerMessage = 120;

}  // namespace LegacyLobbyRules
