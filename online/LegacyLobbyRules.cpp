/*
 * Holds the stateless rules two lobbies must apply alike, plus the text forms of room types,
 * ratings and peer strings. The stamp rules compare strictly, so two devices holding the same two
 * different stamps get opposite thrower tags and the same support room.
 */
#include "online/LegacyLobbyRules.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

namespace LegacyLobbyRules {

std::string RoomTypeName(MultiplayerRoomType type) {
    switch (type) {
        case MultiplayerRoomType::Open: return "Open";
        case MultiplayerRoomType::PeeWee: return "PeeWee";
        case MultiplayerRoomType::Rookie: return "Rookie";
        case MultiplayerRoomType::Pro: return "Pro";
        case MultiplayerRoomType::AllStar: return "AllStar";
        case MultiplayerRoomType::Legend: return "Legend";
        case MultiplayerRoomType::King: return "King";
        case MultiplayerRoomType::Wizard: return "Wizard";
        case MultiplayerRoomType::Warrior: return "Warrior";
        case MultiplayerRoomType::Ninja: return "Ninja";
    }
    // A value with no case above comes out as its number instead of an empty name.
    return std::to_string(static_cast<int>(type));
}

std::string RatingText(float rating) {
    if (!std::isfinite(rating)) return "0.0";
    // Tenths rounded half to even (the default rounding mode), then printed without a second rounding.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // A float times ten is exact in double, so only true halves count as ties: 0.25 gives 2.5,
    // then 2 and "0.2", while 0.75 gives 7.5, then 8 and "0.8".
    const double tenths = std::nearbyint(static_cast<double>(rating) * 10.0);
    std::fesetround(previous);
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
}

int FirstThrowerTag(float ownStamp, float opponentStamp) {
    return ownStamp > opponentStamp ? 0 : 1;
}

const std::string& SupportRoomName(float ownStamp, const std::string& ownProposal, float opponentStamp,
                                   const std::string& opponentProposal) {
    // On equal stamps each device would return the other's proposal, so the tie must be settled
    // first. The result refers to one of the arguments and lives no longer than it does.
    return ownStamp > opponentStamp ? ownProposal : opponentProposal;
}

ArenaType ArenaForOpponent(ArenaType roomArena, MultiplayerRoomType room, int opponentVersion) {
    if (opponentVersion == 3) {
        if (room == MultiplayerRoomType::King || room == MultiplayerRoomType::Wizard) return ArenaType::DockArena;
        if (room == MultiplayerRoomType::Rookie) return ArenaType::ParkArena;
        return roomArena;
    }
    // Below version 3, a park room moves to the dock, for example; from version 4 on, the room's
    // own arena stands.
    if (opponentVersion < 3 && roomArena != ArenaType::OldArena && roomArena != ArenaType::DockArena)
        return ArenaType::DockArena;
    return roomArena;
}

std::string ForDisplay(const std::string& peerText, size_t maxBytes) {
    if (peerText.size() <= maxBytes) return peerText;
    // The text is longer than maxBytes here, so this index is in range. For a two-byte character
    // at bytes 2 and 3 and a limit of 3, the cut moves back from 3 to 2 and drops the character
    // whole.
    size_t end = maxBytes;
    // Back off continuation bytes (10xxxxxx) so that the cut falls before a whole character.
    while (end > 0 && (static_cast<unsigned char>(peerText[end]) & 0xC0) == 0x80) --end;
    return peerText.substr(0, end);
}

}  // namespace LegacyLobbyRules
