#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "savedata/records/ProtoRecord.h"
#include "savedata/records/ProtoSerializer.h"

namespace engine::net {
class WebSocketClient;
}

enum class WebSocketMessageType : int { Closed = 0, Error = 1, Open = 2, Message = 3, Ping = 4 };

// One received frame: text in strData or bytes in byteData, the other null.
struct WebSocketRecMessage {
    WebSocketMessageType type = WebSocketMessageType::Message;
    std::optional<std::string> strData;
    std::optional<std::string> byteData;
    engine::Clock::TimePoint time{};  // local wall clock, when queued

    static WebSocketRecMessage Create(WebSocketMessageType type, std::optional<std::string> strData,
                                      std::optional<std::string> byteData);

    // The bytes read as record T; none for a text frame and for bytes that do not decode.
    template <proto::Record T>
    std::optional<T> ProtoMessage() const {
        if (!byteData) return std::nullopt;
        return ProtoSerializer().Decode<T>(*byteData);
    }
};

// One outgoing message: byteData as a binary frame when not empty, else strData as a text frame.
struct WebSocketSendMessage {
    int priority = 0;  // higher goes first
    std::optional<std::string> strData;
    std::optional<std::string> byteData;
    std::function<void(bool)> onSent;  // main thread, true on success; may be empty

    template <proto::Record T>
    void SetBytesFromProto(const T* message) {
        if (!message) return;
        byteData = ProtoSerializer().Encode(*message);
        strData.reset();
    }
    template <proto::Record T>
    void SetBytesFromProto(const T& message) {
        SetBytesFromProto(&message);
    }
};

// The transport under every connection to the match service, on its own persistent object "webSocket"
// (destroying the object closes the socket; a connection is never reopened). The socket's events arrive on
// its I/O thread and are handed to the main thread: received frames reach `messages` on the next frame, and
// queued messages leave one at a time in priority order.
class WebSocketConnection : public engine::Component {
public:
    enum class State : int { Closed = 0, Connected = 1, Connecting = 2, Closing = 3 };
    static constexpr const char* kObjectName = "webSocket";
    // More than this without any frame (a ping included) while connected reads as a time-out.
    static constexpr std::chrono::seconds kTimeout{7};

    static WebSocketConnection* Create();
    ~WebSocketConnection() override;

    void Init();
    void Connect(const std::string& address);
    void SendWrite(WebSocketSendMessage message);
    template <proto::Record T>
    void SendProto(const T& message) {
        WebSocketSendMessage send;
        send.SetBytesFromProto(message);
        SendWrite(std::move(send));
    }
    void FillAndClearMessages(std::vector<WebSocketRecMessage>& list);
    // Frames received and not yet taken by FillAndClearMessages (a test waits for a batch to arrive).
    size_t ReceivedNotTaken() const;

    bool readyToReceive() const { return state() == State::Connected; }
    bool isInTimeout() const;
    State state() const;
    void setState(State state);

    void Close();
    void DestroyConnection();

    // Settings, read by Connect. A larger received frame closes the connection (logged).
    size_t maxFrameBytes = 64000;
    // PEM certificates trusted for "wss://" besides the system's.
    std::string trustedCertificates;

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    struct Shared;

    engine::Routine ReadPump();
    engine::Routine WritePump();
    bool StartSend(const WebSocketSendMessage& message, std::function<void(bool)> done);
    void ReleaseSocket();

    std::unique_ptr<engine::net::WebSocketClient> webSocket;
    // The received lists, the state and the last-message time, shared with the socket's thread (which may
    // still hold it while the socket is being released).
    std::shared_ptr<Shared> shared_;
    std::mutex writeLock;
    std::vector<WebSocketSendMessage> writeMessages;
    engine::Routine readPump;
    engine::Routine writePump;
};
