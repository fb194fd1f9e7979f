/*
 * Runs one search routine that Update advances a step per frame: enabling starts it, disabling
 * stops the search and drops it. Each round waits for FindMatch to complete, then either connects
 * a game client and ends, or pauses and sends the same request again.
 */
#include "online/ConnectionTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "foundation/QZDebug.h"
#include "foundation/QZUID.h"
#include "online/BGameClient.h"
#include "online/FindMatch.h"

void ConnectionTest::OnEnable() {
    action = Search();
}

void ConnectionTest::OnDisable() {
    // FindMatch advances its own routine on its own object, so dropping the routine here would not
    // end its search.
    if (FindMatch* find = findMatch.get()) find->StopFind();
    action = engine::Routine();
}

void ConnectionTest::Update() {
    QZ::UpdateEnumerator(action);
}

engine::Routine ConnectionTest::Search() {
    const QZServ::MsgRequestMatch request{.MsgType = int32_t(QZServ::MessageType::MtMsgRequestMatch),
                                          .Guid = QZUID::NewGuid(),
                                          .RoomName = "Room 0",
                                          .Players = 2,
                                          .RatingChangeName = "default",
                                          .PlayerId = QZUID::NewGuid(),
                                          .GameType = "bocce"};
    if (!findMatch) findMatch = FindMatch::Create();
    findMatch->Find(request, matchmakingAddress);
    while (true) {
        while (findMatch && !findMatch->isComplete()) co_yield nullptr;
        FindMatch* find = findMatch.get();
        if (!find) co_return;
        // Closes the matchmaking connection but leaves the found flag and the room reply as they
        // were, so both can still be read below.
        find->StopFind();
        if (find->isRoomFound()) {
            const QZServ::MsgRequestMatchComplete& found = find->roomCreated();
            QZDebug::Log("Room " + found.RoomName + " on " + found.ServerName + " for " +
                         gameObject()->name() + " as player " + std::to_string(found.PlayerIndex));
            BGameClient::Create()->Connect(found, request.PlayerId);
            co_return;
        }
        QZDebug::Log(gameObject()->name() + " NO ROOM FOUND");
        for (float waited = 0; waited < kRetrySeconds; waited += engine::Time::DeltaTime()) co_yield nullptr;
        // Fetched again after the wait, because the object may have been destroyed while the
        // routine was suspended.
        find = findMatch.get();
        if (!find) co_return;
        find->Find(request, matchmakingAddress);
    }
}
