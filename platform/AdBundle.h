#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture.h"
#include "foundation/BehaviourSingleton.h"
#include "platform/records/InAppAdsModel.h"

namespace engine::net {
class HttpTransfer;
}

// The cross-promotion ad bundle: a small tar archive with the icons' atlas image (".png"), the atlas's
// sprite list (".txt") and the list of ads (".bytes"). The built-in one is an asset; a newer one is
// fetched from the bundle server now and then, kept in the data folder as "<name>.zip" and preferred.
class AdBundle : public BehaviourSingleton<AdBundle> {
public:
    static constexpr std::string_view kSingletonName = "AdBundle";
    static constexpr const char* kBundlePath = "/inappads/adbundle.php";
    static constexpr int64_t kDefaultSecondsTillPoll = 43200;
    static constexpr float kSecondsBetweenChecks = 30;

    // A bundle comes from outside: its archive, the bytes it unpacks to and the number of its entries
    // are bounded (the atlas image also by the image decoder's own limits).
    static constexpr size_t kMaxArchiveBytes = 4u << 20;
    static constexpr size_t kMaxUnpackedBytes = 4u << 20;
    static constexpr int kMaxEntries = 32;

    class BundleError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Bundle {
        int32_t lastModifiedUnixTimestamp = 0;
        std::shared_ptr<const engine::Texture> texture;
        std::optional<std::string> text;
        std::optional<InAppAdsModel> model;
    };

    // Optional observer of one refresh.
    class AdBundleLoadingListener {
    public:
        virtual ~AdBundleLoadingListener() = default;
        virtual void OnBundleLoadingComplete() {}
        virtual void OnRequestStarted(engine::net::HttpTransfer& /*request*/) {}
    };
    using ListenerPtr = std::shared_ptr<AdBundleLoadingListener>;

    // The bundle server on the maker's web server (ConfigBase::adBundleServer); a bundle's own serverURL
    // takes its place.
    static std::string DefaultServerURL();
    // ConfigBase::inAppAdsName: the built-in asset's name, the server's "app" value, the cache file's stem.
    virtual std::string GetAdBundleName();
    virtual bool isNetworkAvailable();
    // Hooks for an analytics service.
    virtual void AnaliticReportAdShown(const AdConfigModel&) {}
    virtual void AnalyticReportAdClick(const AdConfigModel&) {}
    virtual void AnalyticReportAdClick(const MessageAdConfigModel&) {}
    virtual bool AdClick(const AdConfigModel& ad);
    // Opens the app's or the publisher's store page; true when the network is up (the click counts).
    virtual bool AdClick(ActionLinkType linkType, const std::string& actionLink);

    // The bundle in memory, else the cached one, else the built-in one.
    const Bundle* GetBundle();
    // Polls the bundle server when the poll interval has passed (at once when forced).
    void TryToRefreshBundle(bool force, ListenerPtr listener = nullptr);

    // The ad's display weight (0 for a negative or non-finite one); makes sure the ad has a log entry.
    float GetWeight(const AdConfigModel& ad);
    void ReportAdClick(const AdConfigModel& ad);
    void ReportAdClick(const MessageAdConfigModel& ad);
    void ReportShown(const MessageAdConfigModel& ad);
    void ReportShownAds(const std::vector<AdConfigModel>& ads);
    // The message ad to show next: none in this build.
    std::optional<MessageAdConfigModel> InterstitialAd() { return std::nullopt; }

    int columnsTip();
    std::string getCampaignName();
    static int64_t hoursToSeconds(int64_t hours) { return hours * 3600; }
    std::string adBundleCachedFilename();
    // Seconds since 1970 of the cache file's last write (UTC), or 0 without a cache file.
    int64_t unixTimestampOfMyAdBundle();
    // The device's local date and time as seconds since 1970.
    static int64_t unixTimestampNow();
    static int64_t unixTimestamp(engine::Clock::TimePoint time);

    static std::string loadText(std::string_view bytes);
    // Throws BundleError when the bytes are no ad list.
    static InAppAdsModel loadModel(std::string_view bytes);
    // Throws BundleError when the bytes are no PNG within the decoder's limits.
    static std::shared_ptr<const engine::Texture> loadTexture(std::string_view bytes);
    // Reads a tar archive held in memory; throws BundleError on a bad or oversized archive or entry.
    static Bundle BundleFromStream(std::string_view archive);

    std::optional<Bundle> bundle;
    bool inRequest = false;
    float timeToNextPoll = 0;

protected:
    void Update() override;

private:
    void LoadFromURL(const std::string& url, ListenerPtr listener);
    engine::Routine Download(std::string url, ListenerPtr listener);
    static void TellComplete(const ListenerPtr& listener);
};
