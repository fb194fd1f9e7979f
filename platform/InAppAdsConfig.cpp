/*
 * Converts the ad configuration between three forms: the JSON asset, the Dao records held here,
 * and the model records used at run time. ReadJson fills the Daos, and toProtoModel turns them
 * into a complete InAppAdsModel. The Daos hold plain strings where the models hold optional ones,
 * so the difference between a missing and an empty text is lost on the way into a Dao. Fields are
 * copied by hand, so a new one has to be added to both conversions and to ReadJson.
 */
#include "platform/InAppAdsConfig.h"

#include "foundation/AssetReader.h"
#include "platform/AdBundle.h"

// Every text becomes a present optional, even an empty one, so code that tests the result for a
// missing actionLink will not find it missing.
AdConfigModel AdConfigModelDao::toAdConfigModel() const {
    AdConfigModel m;
    m.actionLink = actionLink;
    m.linkType = linkType;
    m.iconImage = iconImage;
    m.badgeImage = badgeImage;
    m.weight = weight;
    m.minWeight = minWeight;
    m.impressionsToMinWeight = impressionsToMinWeight;
    m.clicksToMinWeight = clicksToMinWeight;
    m.groupIndex = groupIndex;
    return m;
}

// A missing text turns into an empty one here. Converting back does not restore it: an absent
// badgeImage returns as a present, empty badgeImage.
AdConfigModelDao AdConfigModelDao::FromAdConfigModel(const AdConfigModel& m) {
    AdConfigModelDao d;
    d.actionLink = m.actionLink.value_or("");
    d.linkType = m.linkType;
    d.iconImage = m.iconImage.value_or("");
    d.badgeImage = m.badgeImage.value_or("");
    d.weight = m.weight;
    d.minWeight = m.minWeight;
    d.impressionsToMinWeight = m.impressionsToMinWeight;
    d.clicksToMinWeight = m.clicksToMinWeight;
    d.groupIndex = m.groupIndex;
    return d;
}

// As with the panel ads, adUID and the other texts come out present even when empty.
MessageAdConfigModel MessageAdConfigModelDao::toMessageAdConfigModel() const {
    MessageAdConfigModel m;
    m.actionLink = actionLink;
    m.linkType = linkType;
    m.iconImage = iconImage;
    m.screenshotImage = screenshotImage;
    m.minVersion = minVersion;
    m.playedGamesBeforeShow = playedGamesBeforeShow;
    m.maxNumShows = maxNumShows;
    m.playedGamesBeforeShowAgain = playedGamesBeforeShowAgain;
    m.adUID = adUID;
    m.title = title;
    m.subtitle = subtitle;
    m.message = message;
    return m;
}

// Only the optional texts need a fallback; the numbers and linkType are copied unchanged.
MessageAdConfigModelDao MessageAdConfigModelDao::FromMessageAdConfigModel(const MessageAdConfigModel& m) {
    MessageAdConfigModelDao d;
    d.actionLink = m.actionLink.value_or("");
    d.linkType = m.linkType;
    d.iconImage = m.iconImage.value_or("");
    d.screenshotImage = m.screenshotImage.value_or("");
    d.minVersion = m.minVersion;
    d.playedGamesBeforeShow = m.playedGamesBeforeShow;
    d.maxNumShows = m.maxNumShows;
    d.playedGamesBeforeShowAgain = m.playedGamesBeforeShowAgain;
    d.adUID = m.adUID.value_or("");
    d.title = m.title.value_or("");
    d.subtitle = m.subtitle.value_or("");
    d.message = m.message.value_or("");
    return d;
}

// The default address stands until ReadJson is given another.
InAppAdsConfig::InAppAdsConfig() : serverURL(AdBundle::DefaultServerURL()) {}

void InAppAdsConfig::ReadJson(const AssetReader& reader) {
    reader.Read("serverURL", serverURL);
    reader.Read("secondsBetweenPolls", secondsBetweenPolls);
    reader.Read("campaignName", campaignName);
    reader.Read("columnsTip", columnsTip);
    // Entries are gathered in a local list that then replaces the member, so reading a second time
    // does not append: two ads read twice remain two.
    std::vector<AdConfigModelDao> ads;
    reader.ReadObjectList("adConfigDao", [&ads](const AssetReader& r) {
        // Each object starts from a new Dao, so no value carries over from the entry before it.
        AdConfigModelDao d;
        r.Read("actionLink", d.actionLink);
        r.ReadEnum("linkType", d.linkType, 2);
        r.Read("iconImage", d.iconImage);
        r.Read("badgeImage", d.badgeImage);
        r.Read("weight", d.weight);
        r.Read("minWeight", d.minWeight);
        r.Read("impressionsToMinWeight", d.impressionsToMinWeight);
        r.Read("clicksToMinWeight", d.clicksToMinWeight);
        r.Read("groupIndex", d.groupIndex);
        ads.push_back(std::move(d));
    });
    adConfigDao = std::move(ads);
    std::vector<MessageAdConfigModelDao> messages;
    // The same scheme as for the panel ads, with its own list, so the two kinds of ad never mix.
    reader.ReadObjectList("adMessageConfigDao", [&messages](const AssetReader& r) {
        MessageAdConfigModelDao d;
        r.Read("actionLink", d.actionLink);
        r.ReadEnum("linkType", d.linkType, 2);
        r.Read("iconImage", d.iconImage);
        r.Read("screenshotImage", d.screenshotImage);
        r.Read("minVersion", d.minVersion);
        r.Read("playedGamesBeforeShow", d.playedGamesBeforeShow);
        r.Read("maxNumShows", d.maxNumShows);
        r.Read("playedGamesBeforeShowAgain", d.playedGamesBeforeShowAgain);
        r.Read("adUID", d.adUID);
        r.Read("title", d.title);
        r.Read("subtitle", d.subtitle);
        r.Read("message", d.message);
        messages.push_back(std::move(d));
    });
    adMessageConfigDao = std::move(messages);
}

// Both lists are created before they are filled, so they are present even with no ads, and a
// reader of this model can tell an empty list from a missing one. Entries keep their order.
InAppAdsModel InAppAdsConfig::toProtoModel() const {
    InAppAdsModel model;
    model.adConfig = std::vector<AdConfigModel>{};
    for (const AdConfigModelDao& d : adConfigDao) model.adConfig->push_back(d.toAdConfigModel());
    model.adMessageConfig = std::vector<MessageAdConfigModel>{};
    for (const MessageAdConfigModelDao& d : adMessageConfigDao)
        model.adMessageConfig->push_back(d.toMessageAdConfigModel());
    // The interval changes its name here: secondsBetweenPolls becomes the model's secondsTillPoll,
    // with the value as it is.
    model.secondsTillPoll = secondsBetweenPolls;
    model.serverURL = serverURL;
    model.campaignName = campaignName;
    model.columnsTip = columnsTip;
    return model;
}

// Gives the sizes of the lists, not their contents: two panel ads and one message ad read as "2
// ads, 1 message ads", followed by the server address.
std::string InAppAdsConfig::ToString() const {
    return "InAppAdsConfig(" + std::to_string(adConfigDao.size()) + " ads, " +
           std::to_string(adMessageConfigDao.size()) + " message ads, " + serverURL + ")";
}
