/*
 * Moves frames between a socket that reports on its own thread and a component that runs on the
 * main thread. Received frames are stamped and put in a waiting list by the socket's events, moved
 * to a second list by the read pump, and taken from there by FillAndClearMessages. Outgoing
 * messages sit in a list sorted by priority, from which the write pump sends one and waits for its
 * completion before taking the next. Both pumps advance in Update, so nothing moves between the
 * lists or leaves while the component is not updated.
 */
#include "online/WebSocketConnection.h"

#include <atomic>

#include "engine/core/SceneObject.h"
#include "engine/net/WebSocketClient.h"
#include "foundation/QZ.h"
#include "foundation/QZDebug.h"

// Everything the socket's events touch, kept apart from the component so that they never reach
// into it. messageLock guards both lists, msgTimeLock the time, and the state is atomic.
struct WebSocketConnection::Shared {
    std::mutex messageLock;
    std::vector<WebSocketRecMessage> waitingMessages;
    std::vector<WebSocketRecMessage> messages;
    std::mutex msgTimeLock;
    std::chrono::steady_clock::time_point lastMsgTime{};
    std::atomic<State> state{State::Closed};

    // Socket thread.
    void SetLastMsgTimeToNow() {
        auto now = engine::Clock::SteadyNow();
        std::lock_guard lock(msgTimeLock);
        lastMsgTime = now;
    }
    void AddReadMessage(WebSocketRecMessage message) {
        std::lock_guard lock(messageLock);
        waitingMessages.push_back(std::move(message));
    }
};

namespace {
// The result of the one send in flight: success is stored before complete is set.
struct SendCompletion {
    std::atomic<bool> success{false};
    std::atomic<bool> complete{false};
};
}  // namespace

WebSocketRecMessage WebSocketRecMessage::Create(WebSocketMessageType type, std::optional<std::string> strData,
                                                std::optional<std::string> byteData) {
    return {type, std::move(strData), std::move(byteData), engine::Clock::LocalNow()};
}

WebSocketConnection* WebSocketConnection::Create() {
    engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    auto* connection = object->AddComponent<WebSocketConnection>();
    connection->Init();
    return connection;
}

// Defined here because the header only forward-declares WebSocketClient, and destroying a
// unique_ptr needs the complete type.
WebSocketConnection::~WebSocketConnection() {
    ReleaseSocket();
}

// Keeps an existing Shared with its received frames, but sets the state back to Closed and starts
// both pumps afresh.
void WebSocketConnection::Init() {
    if (!shared_) shared_ = std::make_shared<Shared>();
    shared_->state = State::Closed;
    readPump = ReadPump();
    writePump = WritePump();
}

void WebSocketConnection::Connect(const std::string& address) {
    if (!shared_) Init();
    setState(State::Connecting);
    ReleaseSocket();
    // The events hold a weak pointer: one that arrives after the component has let go of Shared
    // fails to lock it and does nothing.
    std::weak_ptr<Shared> weak = shared_;
    engine::net::WebSocketClient::Events events;
    events.onText = [weak](std::string text) {
        if (auto s = weak.lock()) {
            s->SetLastMsgTimeToNow();
            s->AddReadMessage(
                WebSocketRecMessage::Create(WebSocketMessageType::Message, std::move(text), {}));
        }
    };
    events.onBinary = [weak](std::string bytes) {
        if (auto s = weak.lock()) {
            s->SetLastMsgTimeToNow();
            s->AddReadMessage(
                WebSocketRecMessage::Create(WebSocketMessageType::Message, {}, std::move(bytes)));
        }
    };
    events.onPing = [weak] {
        if (auto s = weak.lock()) s->SetLastMsgTimeToNow();
    };
    // The time first, so that a fresh connection never reads as timed out.
    events.onOpen = [weak] {
        if (auto s = weak.lock()) {
            s->SetLastMsgTimeToNow();
            s->state = State::Connected;
        }
    };
    events.onClose = [weak] {
        if (auto s = weak.lock()) s->state = State::Closed;
    };
    events.onError = [weak](const std::string&) {
        if (auto s = weak.lock()) s->state = State::Closed;
    };
    engine::net::WebSocketClient::Options options;
    // Both settings are copied into the options here, so a later change has no effect on this
    // socket.
    options.maxMessageBytes = maxFrameBytes;
    options.extraTrustedCertificates = trustedCertificates;
    webSocket =
        std::make_unique<engine::net::WebSocketClient>(address, std::move(events), std::move(options));
    webSocket->Connect();
}

// Keeps the list sorted from high to low, with equal priorities in the order they were queued.
// With 5, 3, 0 waiting, a new 3 passes the 5 and the old 3 and lands before the 0; a new 0 is
// simply appended.
void WebSocketConnection::SendWrite(WebSocketSendMessage message) {
    std::lock_guard lock(writeLock);
    if (writeMessages.empty() || writeMessages.back().priority >= message.priority) {
        writeMessages.push_back(std::move(message));
        return;
    }
    auto at = writeMessages.begin();
    while (at != writeMessages.end() && at->priority >= message.priority) ++at;
    writeMessages.insert(at, std::move(message));
}

// Replaces the contents of list, which ends up empty when nothing is ready. Frames still in
// waitingMessages are left for the read pump to move.
void WebSocketConnection::FillAndClearMessages(std::vector<WebSocketRecMessage>& list) {
    list.clear();
    if (!shared_) return;
    std::lock_guard lock(shared_->messageLock);
    for (WebSocketRecMessage& m : shared_->messages) list.push_back(std::move(m));
    shared_->messages.clear();
}

size_t WebSocketConnection::ReceivedNotTaken() const {
    if (!shared_) return 0;
    std::lock_guard lock(shared_->messageLock);
    return shared_->waitingMessages.size() + shared_->messages.size();
}

// Measures silence while Connected and in no other state. Exactly kTimeout without a frame is not
// yet a time-out.
bool WebSocketConnection::isInTimeout() const {
    if (state() != State::Connected) return false;
    std::chrono::steady_clock::time_point last;
    {
        std::lock_guard lock(shared_->msgTimeLock);
        last = shared_->lastMsgTime;
    }
    return engine::Clock::SteadyNow() - last > kTimeout;
}

WebSocketConnection::State WebSocketConnection::state() const {
    return shared_ ? shared_->state.load() : State::Closed;
}

void WebSocketConnection::setState(State state) {
    if (!shared_) shared_ = std::make_shared<Shared>();
    shared_->state = state;
}

// Leaves the state as it is; the socket's close or error event sets it to Closed.
void WebSocketConnection::Close() {
    QZDebug::Log("Close");
    if (webSocket) webSocket->Close();
}

// Destroys the whole scene object and this component with it, so touch no member after the call.
void WebSocketConnection::DestroyConnection() {
    QZ::DestroyImmediate(engine::Ref<engine::SceneObject>(gameObject()));
}

void WebSocketConnection::Update() {
    QZ::UpdateEnumerator(readPump);
    QZ::UpdateEnumerator(writePump);
}

void WebSocketConnection::OnDestroy() {
    Close();
    ReleaseSocket();
}

void WebSocketConnection::OnApplicationQuit() {
    Close();
}

// Joins the socket's thread (within its short close grace); its events, if any still come, go to the
// shared lists only.
void WebSocketConnection::ReleaseSocket() {
    webSocket.reset();
}

// Appends, so frames not yet taken stay ahead of newer ones. The inner block frees the lock before
// the yield; held across it, the lock would stall the socket's thread until the next update.
engine::Routine WebSocketConnection::ReadPump() {
    while (true) {
        {
            std::lock_guard lock(shared_->messageLock);
            for (WebSocketRecMessage& m : shared_->waitingMessages) shared_->messages.push_back(std::move(m));
            shared_->waitingMessages.clear();
        }
        co_yield nullptr;
    }
}

// Bytes that are present but empty count as absent, and with no text either an empty text frame
// goes out. False means that nothing was started.
bool WebSocketConnection::StartSend(const WebSocketSendMessage& message, std::function<void(bool)> done) {
    if (!webSocket) return false;
    if (message.byteData && !message.byteData->empty()) return webSocket->SendBinary(*message.byteData, done);
    return webSocket->SendText(message.strData.value_or(std::string()), done);
}

// A message leaves the list before it is sent, so one of higher priority queued meanwhile goes
// next but cannot overtake it. A failed message is not queued again; its onSent gets false.
engine::Routine WebSocketConnection::WritePump() {
    while (true) {
        std::optional<WebSocketSendMessage> next;
        {
            std::lock_guard lock(writeLock);
            if (!writeMessages.empty()) {
                next = std::move(writeMessages.front());
                writeMessages.erase(writeMessages.begin());
            }
        }
        if (!next) {
            co_yield nullptr;
            continue;
        }
        // Shared with the callback, which may still run after this routine has been destroyed in
        // the middle of a send.
        auto completion = std::make_shared<SendCompletion>();
        bool started = false;
        try {
            started = StartSend(*next, [completion](bool ok) {
                completion->success = ok;
                completion->complete = true;
            });
        } catch (const std::exception&) {
            started = false;
        }
        if (!started) {
            // Completes the send by hand, as the wait below would otherwise have nothing to end
            // it.
            completion->success = false;
            completion->complete = true;
        }
        while (!completion->complete) co_yield nullptr;
        if (next->onSent) next->onSent(completion->success.load());
        // Even a send that completes immediately is followed by a pause, so at most one message is
        // sent per step of the pump.
        co_yield nullptr;
    }
}
