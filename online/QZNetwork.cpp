/*
 * Supplies the shared network object, its message event and the operations built from simpler
 * ones. Compound values are written and read as single floats, so a transport that overrides the
 * float calls carries them too.
 */
#include "online/QZNetwork.h"

#include <utility>

QZNetwork& QZNetwork::instance() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static QZNetwork* network = [] {
        auto* made = new QZNetworkPhoton();
        made->Init();
        return made;
    }();
    return *network;
}

QZNetwork::NetworkEvent::Token QZNetwork::AddOnMessageReceived(NetworkEvent::Function handler) {
    std::lock_guard lock(eventLock_);
    return onMessageReceived_.Add(std::move(handler));
}

void QZNetwork::RemoveOnMessageReceived(NetworkEvent::Token token) {
    std::lock_guard lock(eventLock_);
    onMessageReceived_.Remove(token);
}

void QZNetwork::CallOnMessageReceived() {
    // Handlers run on a copy, outside the lock: one that subscribes or unsubscribes would
    // otherwise deadlock on the non-recursive mutex. A handler removed meanwhile may still get
    // this call.
    NetworkEvent handlers;
    {
        std::lock_guard lock(eventLock_);
        if (onMessageReceived_.Empty()) return;
        handlers = onMessageReceived_;
    }
    handlers.Invoke(*this);
}

void QZNetwork::AddVector3(engine::Vector3 v) {
    AddFloat(v.x);
    AddFloat(v.y);
    AddFloat(v.z);
}

void QZNetwork::AddQuaternion(engine::Quaternion q) {
    AddFloat(q.x);
    AddFloat(q.y);
    AddFloat(q.z);
    AddFloat(q.w);
}

void QZNetwork::AddFloatRange(FloatRange range) {
    AddFloat(range.min);
    AddFloat(range.max);
}

engine::Quaternion QZNetwork::GetQuaternion() {
    engine::Quaternion q;
    // Must keep the order AddQuaternion writes: x, y, z, w.
    q.x = GetFloat();
    q.y = GetFloat();
    q.z = GetFloat();
    q.w = GetFloat();
    return q;
}

FloatRange QZNetwork::GetFloatRange() {
    FloatRange range;
    range.min = GetFloat();
    range.max = GetFloat();
    return range;
}

void QZNetwork::Send(int type, bool /*reliable*/, uint8_t /*channel*/) {
    BeginWrite(type);
    EndWrite();
    // The caller's reliable and channel arguments are ignored.
    Send(true, 0);
}

bool QZNetwork::PollMessage(QZNetworkDeserializer& deserializer) {
    if (HasData()) {
        BeginRead();
        try {
            deserializer.Deserialize(curMessageType, *this);
        } catch (...) {
            EndRead();
            throw;
        }
        EndRead();
    }
    return HasData();
}
