/*
 * Routes every key-value call either to the Android plugin or to plain files, asking OnPlugin anew
 * on each call. Bytes travel as Base64 through the string calls, so both stores hold only text.
 * Init must run before any plugin call, since it fetches the object those calls go through. Update
 * turns a raised syncEvent into one broadcast.
 */
#include "savedata/QZAmazonGameCircle.h"

#include "engine/core/Log.h"
#include "foundation/QZFileIO.h"
#include "platform/QZNotificationCenter.h"
#include "savedata/records/Base64.h"
#include "savedata/QZFileIOCloudSync.h"

namespace {

const std::string kCloudSuffix = ".cloud";

// Unlike the plain storage, a key without a file holds no value rather than failing.
std::optional<std::string> ReadPlainText(const std::string& name) {
    QZFileIO& plain = QZFileIO::instance();
    if (!plain.FileExists(name)) return std::nullopt;
    return plain.ReadText(name);
}

}  // namespace

// Can run again without subscribing twice, because center_ is set together with the subscription.
// The plugin object is fetched anew each time.
void QZAmazonGameCircle::Init() {
    if (!center_) {
        center_ = QZNotificationCenter::instance();
        if (center_) center_->onMessage.Add(this, &QZAmazonGameCircle::OnMessage);
    }
    if (!OnPlugin()) return;
    pluginInstance = AndroidBridge::AsObject(AndroidBridge::CallStatic(kPluginClass, "instance"));
    if (!pluginInstance) engine::Log::Error(std::string("QZAmazonGameCircle: no plugin ") + kPluginClass);
    StartGameCircle();
}

// The Ref reads null once the notification centre is destroyed, so a centre that went first is
// skipped. The reset lets a later Init subscribe again.
void QZAmazonGameCircle::OnDestroy() {
    if (center_) center_->onMessage.Remove(this, &QZAmazonGameCircle::OnMessage);
    center_.reset();
}

AndroidValue QZAmazonGameCircle::CallPlugin(const std::string& method, const AndroidArgs& args) {
    return AndroidBridge::Call(pluginInstance, method, args);
}

void QZAmazonGameCircle::StartGameCircle() {
    if (OnPlugin()) CallPlugin("StartWithFeatures", {true, true, true});
}

// markResolved reaches only the plugin; the file imitation ignores it. With syncWithServer on,
// storing "save" writes both "save" and "save.cloud".
void QZAmazonGameCircle::wsSetString(const std::string& name, const std::string& data, bool markResolved) {
    if (OnPlugin()) {
        CallPlugin("wsSetString", {name, data, markResolved});
        return;
    }
    QZFileIO::instance().Write(name, data);
    if (syncWithServer) QZFileIO::instance().Write(name + kCloudSuffix, data);
}

std::optional<std::string> QZAmazonGameCircle::wsGetString(const std::string& name) {
    if (OnPlugin()) return AndroidBridge::AsString(CallPlugin("wsGetString", {name}));
    return ReadPlainText(name);
}

std::optional<std::string> QZAmazonGameCircle::wsGetCloudString(const std::string& name) {
    if (OnPlugin()) return AndroidBridge::AsString(CallPlugin("wsGetCloudString", {name}));
    return ReadPlainText(name + kCloudSuffix);
}

bool QZAmazonGameCircle::wsIsSet(const std::string& name) {
    if (OnPlugin()) return AndroidBridge::AsBool(CallPlugin("wsIsSet", {name}));
    return QZFileIO::instance().FileExists(name);
}

// The imitation compares nothing: the mere presence of the cloud file counts as a conflict.
bool QZAmazonGameCircle::wsIsInConflict(const std::string& name) {
    if (OnPlugin()) return AndroidBridge::AsBool(CallPlugin("wsIsInConflict", {name}));
    return QZFileIO::instance().FileExists(name + kCloudSuffix);
}

// The imitation has nothing to do here, as its files are written at once by wsSetString.
void QZAmazonGameCircle::wsSynchronize() {
    if (OnPlugin()) CallPlugin("wsSynchronize");
}

// The bytes 1, 2, 3 are stored as "AQID". No value and an empty vector both become "", so a reader
// can't tell them apart and gets none for either.
void QZAmazonGameCircle::wsSetBytes(const std::string& name, const std::optional<std::vector<uint8_t>>& bytes,
                                    bool markResolved) {
    wsSetString(name, bytes ? Base64::Encode(*bytes) : std::string(), markResolved);
}

// The empty text is caught before decoding, so it comes back as none and not as an empty vector.
std::optional<std::vector<uint8_t>> QZAmazonGameCircle::getBytes(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return Base64::DecodeBytes(*text);
}

std::optional<std::vector<uint8_t>> QZAmazonGameCircle::wsGetBytes(const std::string& name) {
    return getBytes(wsGetString(name));
}

std::optional<std::vector<uint8_t>> QZAmazonGameCircle::wsGetCloudBytes(const std::string& name) {
    return getBytes(wsGetCloudString(name));
}

void QZAmazonGameCircle::OnMessage(const std::string&) {}

void QZAmazonGameCircle::Update() {
    if (!syncEvent) return;
    // Cleared before the broadcast, so a handler that raises it again gets another broadcast on a
    // later frame. Without a notification centre the event is dropped.
    syncEvent = false;
    if (QZNotificationCenter* center = QZNotificationCenter::instance())
        center->Broadcast(QZFileIOCloudSync::NOTIFICATION_NEW_DATA);
}
