#pragma once
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "platform/records/InAppAdsModel.h"

// One panel ad as asset data; the fields of AdConfigModel, in the same order.
struct AdConfigModelDao {
    std::string actionLink;
    ActionLinkType linkType = ActionLinkType::AppLink;
    std::string iconImage;
    std::string badgeImage;
    float weight = 0;
    float minWeight = 0;
    int impressionsToMinWeight = 0;
    int clicksToMinWeight = 0;
    int groupIndex = 0;

    AdConfigModel toAdConfigModel() const;
    static AdConfigModelDao FromAdConfigModel(const AdConfigModel& model);
};

// One message ad as asset data; the fields of MessageAdConfigModel, in the same order.
struct MessageAdConfigModelDao {
    std::string actionLink;
    ActionLinkType linkType = ActionLinkType::AppLink;
    std::string iconImage;
    std::string screenshotImage;
    int minVersion = 0;
    int playedGamesBeforeShow = 0;
    int maxNumShows = 0;
    int playedGamesBeforeShowAgain = 0;
    std::string adUID;
    std::string title;
    std::string subtitle;
    std::string message;

    MessageAdConfigModel toMessageAdConfigModel() const;
    static MessageAdConfigModelDao FromMessageAdConfigModel(const MessageAdConfigModel& model);
};

// The built-in bundle's list of ads, an asset named after the bundle.
class InAppAdsConfig : public ConfigAsset {
public:
    std::string serverURL;
    int secondsBetweenPolls = 43200;
    std::vector<AdConfigModelDao> adConfigDao;
    std::vector<MessageAdConfigModelDao> adMessageConfigDao;
    std::string campaignName = "ad";
    int columnsTip = 0;

    InAppAdsConfig();
    void ReadJson(const AssetReader& reader) override;
    InAppAdsModel toProtoModel() const;
    // A short description for the log.
    std::string ToString() const;
};
