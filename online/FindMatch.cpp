/*
 * Runs a matchmaking request as a routine that Update advances: connect, send, then look for the
 * reply frame by frame. A connection that fails or ends without a reply uses up one attempt, while
 * a failed send ends the whole search. Callers learn the outcome from the flags: complete is set
 * at the end of a search, and found tells whether the stored room reply belongs to it.
 */
#include "online/FindMatch.h"

#include <memory>
#include <optional>

#include "engine/core/Pacing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "online/MatchServer.h"

FindMatch* FindMatch::Create() {
    engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
    // The object survives scene loads, so a search begun in one scene can complete in another.
    engine::SceneObject::DontDestroyOnLoad(object);
    return object->AddComponent<FindMatch>();
}

void FindMatch::Find(const QZServ::MsgRequestMatch& requestMatch, const std::string& address) {
    // An earlier search may still be under way: its connection is closed here, and assigning the
    // new routine below drops the old one. The stored reply is not cleared, so it counts only
    // while isRoomFound_ is true.
    DestroyConnection();
    isComplete_ = false;
    isRoomFound_ = false;
    isRunning_ = true;
    action = ConnectAndSend(requestMatch, address);
}

// Leaves isRoomFound_ alone: stopping after a reply keeps the result, and stopping before one
// reads as complete with no room.
void FindMatch::StopFind() {
    DestroyConnection();
    isRunning_ = false;
    isComplete_ = true;
    action = engine::Routine();
}

void FindMatch::Update() {
    QZ::UpdateEnumerator(action);
}

void FindMatch::OnDestroy() {
    action = engine::Routine();
    DestroyConnection();
}

void FindMatch::DestroyConnection() {
    if (connection_) connection_->DestroyConnection();
    // Nulling the pointer makes a repeated call do nothing, which the stop, retry and destroy
    // paths rely on.
    connection_ = nullptr;
}

// Both parameters are taken by value because the coroutine outlives the call to Find, and
// references could dangle after the first suspension.
engine::Routine FindMatch::ConnectAndSend(QZServ::MsgRequestMatch request, std::string address) {
    int attempts = 0;
    while (true) {
        // Checked at the top so that every way back into the loop counts: passes one to three each
        // open a connection, and the fourth ends the search with no room.
        if (attempts >= kMaxAttempts) {
            DestroyConnection();
            isComplete_ = true;
            isRoomFound_ = false;
            co_return;
        }
        ++attempts;
        DestroyConnection();
        connection_ = WebSocketConnection::Create();
        connection_->Connect(address);

        float waited = 0;
        // Held only while connecting; the reset after the wait releases it before the request is
        // sent.
        std::optional<engine::Pacing::Hold> pacing(std::in_place);
        while (connection_->state() == WebSocketConnection::State::Connecting && waited <= kConnectSeconds) {
            co_yield nullptr;
            waited += engine::Time::DeltaTime();
        }
        pacing.reset();
        // A refused or too slow connection goes back to the top, where it is closed and the next
        // attempt starts.
        if (connection_->state() != WebSocketConnection::State::Connected) continue;

        // Owned by the routine, so a send that completes after a stop writes nowhere harmful.
        struct Sent {
            bool complete = false;
            bool success = false;
        };
        auto sent = std::make_shared<Sent>();
        WebSocketSendMessage send;
        send.priority = 0;
        send.SetBytesFromProto(request);
        send.onSent = [sent](bool ok) {
            sent->success = ok;
            sent->complete = true;
        };
        connection_->SendWrite(std::move(send));
        while (!sent->complete) co_yield nullptr;
        if (!sent->success) {
            isComplete_ = true;
            isRoomFound_ = false;
            co_return;
        }

        bool received = false;
        // A reply only sets a flag, which is acted on at the next pass one frame later. If the
        // connection drops or times out in between, the loop ends and the check after it picks up
        // the flag; without a reply the outer loop tries again.
        while (connection_->state() == WebSocketConnection::State::Connected && !connection_->isInTimeout()) {
            if (received) {
                DestroyConnection();
                isComplete_ = true;
                isRoomFound_ = true;
                co_return;
            }
            connection_->FillAndClearMessages(messages);
            for (const WebSocketRecMessage& frame : messages) {
                int type = 0;
                if (!MatchServer::MessageType(frame, type)) continue;
                if (type != int(QZServ::MessageType::MtMsgRequestMatchComplete)) continue;
                if (auto reply = frame.ProtoMessage<QZServ::MsgRequestMatchComplete>()) {
                    roomCreated_ = std::move(*reply);
                    received = true;
                }
            }
            messages.clear();
            co_yield nullptr;
        }
        if (received) {
            // The reply came in the frame the connection ended: it still counts.
            DestroyConnection();
            isComplete_ = true;
            isRoomFound_ = true;
            co_return;
        }
    }
}
