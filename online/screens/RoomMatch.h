#pragma once
#include <memory>

#include "match/GameArguments.h"
#include "online/MultiplayerRooms.h"
#include "online/screens/FindMatchScreen.h"

class RoomServer;

// What a room gives to the road of its match: the find-match screen's arguments, the match's game
// arguments with the coins booked at its start and end, and the room's link.
class RoomMatch {
public:
    using RoomInfo = MultiplayerRooms::RoomInfo;

    // The matchmaking address, the room's matching id, the player's card, level and login; the callback,
    // index and court objects are the caller's.
    static FindMatchScreen::InitArgs NewFindMatchArguments(const RoomInfo& room);
    // The match in the room the screen joined: the room's arena, the local player (the match-service id
    // and the player's card) and then the opponent (the screen's remote id and card), the room client, and
    // the backend player id. The room client's object goes with the arguments.
    static std::shared_ptr<GameArguments> CreateGameArguments(const RoomInfo& room, RoomServer* server,
                                                              const FindMatchScreen& screen);
    // The start takes the fee and books a loss; the end settles them once (RoomMatchBooking).
    static void ConnectHandlersToGameArguments(const RoomInfo& room, GameArguments& ga);
    // Opens the room's link (http, https or an internal link; anything else is refused with a log) and
    // counts the room as played.
    static void OpenLink(const RoomInfo& room);
};
