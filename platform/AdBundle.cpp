/*
 * Finds the ad bundle to show, polls the server for a newer one and counts the ads shown and
 * clicked. Update runs a timer that calls TryToRefreshBundle, which decides whether a poll is due
 * and leaves the request to LoadFromURL and the Download routine. A good reply replaces the bundle
 * in memory and is then written to the cache file, which GetBundle reads when memory is empty. The
 * reporting methods change counters in InAppAdLog and save it.
 */
#include "platform/AdBundle.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "engine/core/ImageCodec.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransfer.h"
#include "foundation/ConfigAsset.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "foundation/QZFileIO.h"
#include "platform/InAppAdLog.h"
#include "platform/InAppAdsConfig.h"
#include "platform/QZSupportMenu.h"

// Without a config only the path is left. It has no http or https scheme, so TryToRefreshBundle
// sends no request for it.
std::string AdBundle::DefaultServerURL() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return (config ? config->adBundleServer : std::string()) + kBundlePath;
}

std::string AdBundle::GetAdBundleName() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config ? config->inAppAdsName : std::string();
}

bool AdBundle::isNetworkAvailable() {
    return QZSupportMenu::instance().isNetworkConnected();
}

// Forwards to the other virtual overload, so an override of that one covers both kinds of ad. A
// missing link is passed on as an empty string.
bool AdBundle::AdClick(const AdConfigModel& ad) {
    return AdClick(ad.linkType, ad.actionLink.value_or(""));
}

bool AdBundle::AdClick(ActionLinkType linkType, const std::string& actionLink) {
    const ConfigBase* config = ConfigBase::TryInstance();
    const std::string provider = config ? config->rateProvider : std::string();
    switch (linkType) {
        case ActionLinkType::AppLink:
            QZSupportMenu::instance().OpenStoreUrl(actionLink, provider);
            break;
        case ActionLinkType::PublisherLink:
            QZSupportMenu::instance().OpenPublisherStoreUrl(actionLink, provider);
            break;
    }
    return isNetworkAvailable();
}

// Fills `bundle` on the first call and returns it from then on. The built-in fallback is stored in
// any case, so the result is not null even when the cache and the assets give nothing. The pointer
// leads into the member: after a finished download it shows the new contents.
const AdBundle::Bundle* AdBundle::GetBundle() {
    if (bundle) return &*bundle;
    QZFileIO& files = QZFileIO::instance();
    QZDebug::DebugLog("PERSISTENT Path: " + QZSupportMenu::instance().GetInternalPath());
    const std::string cacheName = adBundleCachedFilename();
    try {
        if (files.FileExists(cacheName)) {
            std::optional<std::vector<uint8_t>> bytes = files.Read(cacheName);
            if (!bytes) throw BundleError("the cache file could not be read");
            // BundleFromStream throws before the assignment, so a damaged cache file leaves
            // `bundle` empty and the built-in one is loaded below.
            bundle = BundleFromStream(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
            QZDebug::DebugLog("AdBundle loaded from Cache");
        }
    } catch (const std::exception& e) {
        QZDebug::DebugLog(std::string("Exception ") + e.what());
    }
    // A cached archive without an ad list is no bundle to show.
    if (bundle && !bundle->model) bundle.reset();
    if (!bundle) {
        const std::string name = GetAdBundleName();
        // An empty name skips the asset lookup, and the bundle then gets a default ad list.
        std::unique_ptr<InAppAdsConfig> asset =
            name.empty() ? nullptr : ConfigAsset::Load<InAppAdsConfig>(name);
        QZDebug::DebugLog("Load Bundle From Default " + (asset ? asset->ToString() : std::string()) +
                          " name " + name);
        Bundle builtIn;
        builtIn.model = asset ? asset->toProtoModel() : InAppAdsModel{};
        if (auto image = engine::Resources::LoadBytes("ads.png")) {
            auto texture = engine::ImageCodec::Decode(
                std::string_view(reinterpret_cast<const char*>(image->data()), image->size()));
            // An image that does not decode only leaves the texture null; the built-in ad list
            // stays usable.
            if (texture) builtIn.texture = std::make_shared<const engine::Texture>(std::move(*texture));
        }
        builtIn.text = engine::Resources::LoadText("ads");
        QZDebug::DebugLog(std::string("Loaded Bundle Model Exists ") + (builtIn.model ? "True" : "False"));
        bundle = std::move(builtIn);
    }
    return &*bundle;
}

std::string AdBundle::adBundleCachedFilename() {
    return GetAdBundleName() + ".zip";
}

int64_t AdBundle::unixTimestamp(engine::Clock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Poll times are stored and compared on this local scale. Do not mix them with
// unixTimestampOfMyAdBundle, which is in UTC.
int64_t AdBundle::unixTimestampNow() {
    return unixTimestamp(engine::Clock::LocalNow());
}

int64_t AdBundle::unixTimestampOfMyAdBundle() {
    QZFileIO& files = QZFileIO::instance();
    const std::string name = adBundleCachedFilename();
    if (!files.FileExists(name)) return 0;
    return unixTimestamp(files.LastWriteTimeUTC(name));
}

// Accepts a null listener. What a listener throws stops here, so it cannot break off the refresh
// that calls it.
void AdBundle::TellComplete(const ListenerPtr& listener) {
    if (!listener) return;
    try {
        listener->OnBundleLoadingComplete();
    } catch (...) {
    }
}

// When no download is due, or the network is down, the listener is told of completion at once.
// Otherwise it goes along with the request.
void AdBundle::TryToRefreshBundle(bool force, ListenerPtr listener) {
    if (isNetworkAvailable()) {
        const int64_t now = unixTimestampNow();
        const int64_t last = InAppAdLog::instance().lastSuccessfullPollUnixTimestamp();
        int64_t interval = kDefaultSecondsTillPoll;
        std::string address = DefaultServerURL();
        const Bundle* current = GetBundle();
        if (current && current->model) {
            interval = current->model->secondsTillPoll;
            // value_or returns a temporary; binding it to a const reference keeps it alive to the
            // end of the block.
            const std::string& url = current->model->serverURL.value_or("");
            if (!url.empty()) address = url;
        }
        // Without a configured server there is nothing to ask.
        const bool fetchable = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
        // With an interval of 43200 seconds and a last poll 36000 seconds ago, nothing is fetched
        // unless forced. Force skips only the interval, not the need for a network and a web
        // address.
        if (fetchable && (now - last >= interval || force)) {
            const ConfigBase* config = ConfigBase::TryInstance();
            // The prefix is checked first because substr(7) cuts off exactly the seven characters
            // of the plain scheme.
            if (config && config->useHttpsForAdBundles && address.rfind("http://", 0) == 0)
                address = "https://" + address.substr(7);
            const std::string url =
                address + "?app=" + GetAdBundleName() + "&t=" + std::to_string(unixTimestampOfMyAdBundle());
            QZDebug::DebugLog("URL " + url);
            LoadFromURL(url, std::move(listener));
            return;
        }
    }
    TellComplete(listener);
}

// One request runs at a time. A call during a running one is not queued: its listener hears of
// completion immediately.
void AdBundle::LoadFromURL(const std::string& url, ListenerPtr listener) {
    if (inRequest) {
        TellComplete(listener);
        return;
    }
    inRequest = true;
    // Download clears the flag itself, but a routine that did not start cannot, and the flag would
    // then block later requests.
    if (!StartRoutine(Download(url, std::move(listener)))) inRequest = false;
}

// The parameters are taken by value because the routine outlives its caller: they have to survive
// in its frame from one NextFrame to the next.
engine::Routine AdBundle::Download(std::string url, ListenerPtr listener) {
    QZDebug::DebugLog("AdURL: " + url);
    engine::net::HttpTransfer::Request request;
    request.url = url;
    request.maxBodyBytes = kMaxArchiveBytes;
    std::unique_ptr<engine::net::HttpTransfer> transfer =
        engine::net::HttpTransfer::Start(std::move(request));
    if (listener) {
        try {
            // The routine owns the transfer, so the listener may use this reference only until the
            // routine ends.
            listener->OnRequestStarted(*transfer);
        } catch (...) {
        }
    }
    while (!transfer->IsDone()) co_yield engine::NextFrame{};
    // Cleared before the listener is told, so the listener can start another request from its
    // callback.
    inRequest = false;
    // Noted before the outcome is looked at, so a failed request also waits out the interval
    // before the next unforced one.
    InAppAdLog::instance().setLastSuccessfullPollUnixTimestamp(unixTimestampNow());
    if (!transfer->Error().empty() || transfer->Status() != 200) {
        QZDebug::DebugLog("Error " + (transfer->Error().empty()
                                          ? "HTTP status " + std::to_string(transfer->Status())
                                          : transfer->Error()));
    } else {
        try {
            const std::string& body = transfer->Body();
            // Decoded into a local first: if this throws, the bundle in use and the cache file
            // stay as they were.
            Bundle fresh = BundleFromStream(body);
            // A reply without an ad list (an empty one too) would blank the panel: keep what we have.
            if (!fresh.model) throw BundleError("the reply holds no ad list");
            bundle = std::move(fresh);
            // The archive is stored as received and only after it has decoded, since GetBundle
            // will decode the same bytes at a later start.
            QZFileIO::instance().Write(adBundleCachedFilename(),
                                       std::vector<uint8_t>(body.begin(), body.end()));
            QZDebug::DebugLog("Successfull loading of AdBundle");
        } catch (const std::exception&) {
        }
    }
    TellComplete(listener);
}

void AdBundle::Update() {
    // The timer starts at 0, so the first frame checks. It then restarts at 30 less the frame
    // time; a frame of 40 seconds leaves -10, which gives one more check in the next frame.
    if (timeToNextPoll <= 0) {
        timeToNextPoll = kSecondsBetweenChecks;
        TryToRefreshBundle(false, nullptr);
    }
    timeToNextPoll -= engine::Time::DeltaTime();
}

float AdBundle::GetWeight(const AdConfigModel& ad) {
    InAppAdLog::instance().LogForAd(ad);
    const float weight = ad.weight;
    return std::isfinite(weight) && weight > 0 ? weight : 0.0f;
}

void AdBundle::ReportAdClick(const AdConfigModel& ad) {
    // AdClick opens the store page and answers whether the network is up, so a click made offline
    // is neither counted nor reported.
    if (!AdClick(ad)) return;
    InAppAdLog& log = InAppAdLog::instance();
    log.LogForAd(ad).timesClicked++;
    log.Save();
    AnalyticReportAdClick(ad);
}

void AdBundle::ReportAdClick(const MessageAdConfigModel& ad) {
    if (!AdClick(ad.linkType, ad.actionLink.value_or(""))) return;
    InAppAdLog& log = InAppAdLog::instance();
    log.LogForAd(ad).timesClicked++;
    log.Save();
    AnalyticReportAdClick(ad);
}

void AdBundle::ReportShown(const MessageAdConfigModel& ad) {
    InAppAdLog& log = InAppAdLog::instance();
    log.LogForAd(ad).timesShown++;
    log.Save();
}

// Counts every ad in the list but saves the log once, after the loop.
void AdBundle::ReportShownAds(const std::vector<AdConfigModel>& ads) {
    InAppAdLog& log = InAppAdLog::instance();
    for (const AdConfigModel& ad : ads) {
        log.LogForAd(ad).timesShown++;
        AnaliticReportAdShown(ad);
    }
    log.Save();
}

int AdBundle::columnsTip() {
    const Bundle* current = GetBundle();
    return current && current->model ? current->model->columnsTip : 0;
}

std::string AdBundle::getCampaignName() {
    const Bundle* current = GetBundle();
    std::string name = current && current->model ? current->model->campaignName.value_or("") : "";
    // A missing and an empty campaign name both become "camp", so callers get a non-empty name.
    return name.empty() ? "camp" : name;
}
