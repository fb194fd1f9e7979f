#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "foundation/BehaviourSingleton.h"
#include "platform/AndroidBridge.h"

class QZNotificationCenter;

// Bridge to the Whispersync store of the maker's Android plugin: a key-value store of texts with a local
// and a cloud value per key. The plugin is called only while the running platform is `platform`; on any
// other platform the store is imitated with plain files, the local value of a key in the file named like
// the key and the cloud value in key + ".cloud".
class QZAmazonGameCircle : public BehaviourSingletonInit<QZAmazonGameCircle> {
public:
    static constexpr std::string_view kSingletonName = "QZAmazonGameCircle";
    static constexpr const char* kPluginClass = "com.orvanegames.kelvoutil.QZAmazonGameCircle";

    void Init() override;
    void StartGameCircle();

    void wsSetString(const std::string& name, const std::string& data, bool markResolved);
    // None when the key holds no value.
    std::optional<std::string> wsGetString(const std::string& name);
    std::optional<std::string> wsGetCloudString(const std::string& name);
    bool wsIsSet(const std::string& name);
    bool wsIsInConflict(const std::string& name);
    void wsSynchronize();

    // Stores the bytes as standard Base64 text ("" for none or no bytes).
    void wsSetBytes(const std::string& name, const std::optional<std::vector<uint8_t>>& bytes,
                    bool markResolved);
    // None for no text, an empty text or one that is not standard Base64.
    static std::optional<std::vector<uint8_t>> getBytes(const std::optional<std::string>& text);
    std::optional<std::vector<uint8_t>> wsGetBytes(const std::string& name);
    std::optional<std::vector<uint8_t>> wsGetCloudBytes(const std::string& name);

    void OnMessage(const std::string& message);

    AndroidObject pluginInstance;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    bool syncWithServer = false;  // imitation: also write the cloud file on every store
    bool syncEvent = false;       // announce new cloud data on the next frame

protected:
    using ComponentInit::OnMessage;
    void Update() override;
    void OnDestroy() override;

private:
    bool OnPlugin() const { return engine::Application::Platform() == platform; }
    AndroidValue CallPlugin(const std::string& method, const AndroidArgs& args = {});
    engine::Ref<QZNotificationCenter> center_;  // where OnMessage is subscribed
};
