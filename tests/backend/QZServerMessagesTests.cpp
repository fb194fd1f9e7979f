#include "backend/QZServerMessages.h"

#include <filesystem>
#include <memory>
#include <string>

#include "backend/InboxRequests.h"
#include "backend/QZMessageConfig.h"
#include "engine/core/Resources.h"
#include "foundation/QZUID.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using Attachment = QZServerMessages::Attachment;

class QZServerMessagesTest : public BackendFixture {
protected:
    void TearDown() override {
        engine::Resources::SetAssetsDir({});
        BackendFixture::TearDown();
    }
};

TEST_F(QZServerMessagesTest, AsShippedEveryAttachmentGoesToTheDefaultHandler) {
    QZServerMessages* inbox = QZServerMessages::instance();
    EXPECT_TRUE(inbox->messageHandlers.empty());
    EXPECT_FALSE(log.Contains("No message config defined"));
    int executed = 0;
    inbox->onMessageExecuted.Add([&] { ++executed; });
    inbox->ExecuteMessageAttachment("giveCoins", Attachment{});
    inbox->ExecuteMessageAttachment("other", Attachment{});
    EXPECT_EQ(executed, 2);
    EXPECT_EQ(log.Count("Default message"), 2u);
    EXPECT_TRUE(log.Contains("giveCoins"));
}

TEST_F(QZServerMessagesTest, ARegisteredHandlerRunsItsOwnKey) {
    struct Counting : QZServerMessages::Handler {
        void Execute(const Attachment& attachment) override { keys.push_back(*attachment.functionKey); }
        std::vector<std::string> keys;
    };
    auto handler = std::make_shared<Counting>();
    QZServerMessages* inbox = QZServerMessages::instance();
    inbox->messageHandlers["coins"] = handler;
    int executed = 0;
    inbox->onMessageExecuted.Add([&] { ++executed; });
    Attachment coins;
    coins.functionKey = "coins";
    inbox->ExecuteMessageAttachment("coins", coins);
    inbox->ExecuteMessageAttachment("energy", coins);
    EXPECT_EQ(handler->keys, std::vector<std::string>{"coins"});
    EXPECT_EQ(log.Count("Default message"), 1u);
    EXPECT_EQ(executed, 2);
}

TEST_F(QZServerMessagesTest, MissingAssetsGiveAnEmptyHandlerConfigAndNoGifts) {
    testsupport::TempDataDir empty;
    engine::Resources::SetAssetsDir(empty.Path());
    QZMessageHandlerConfig& config = QZMessageHandlerConfig::instance();
    EXPECT_EQ(&config, &QZMessageHandlerConfig::instance());
    EXPECT_EQ(log.Count("No message config defined"), 1u);
    EXPECT_TRUE(config.GetHandlers().empty());
    EXPECT_EQ(QZMessageConfig::instance(), nullptr);
}

TEST_F(QZServerMessagesTest, GiftsAreReadFromTheAssetAndTheFirstOfATypeIsGiven) {
    testsupport::TempDataDir assets;
    std::filesystem::create_directories(assets.File("QZServerAssets"));
    assets.WriteFile("QZServerAssets/QZMessageConfig.json", R"({"giftDefinitions": [
        {"objectType": 1, "objectId": "coins-a", "message": "Coins!", "coinCost": 5, "moodBoost": 0.5},
        {"objectType": 0, "objectId": "energy"},
        {"objectType": 1, "objectId": "coins-b"}]})");
    engine::Resources::SetAssetsDir(assets.Path());
    const QZMessageConfig* config = QZMessageConfig::instance();
    ASSERT_NE(config, nullptr);
    using Type = QZMessageConfig::FbObjectType;
    const auto* coins = config->GetGiftForType(Type::CoinGift);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->objectId, "coins-a");
    EXPECT_EQ(coins->message, "Coins!");
    EXPECT_EQ(coins->coinCost, 5);
    EXPECT_FLOAT_EQ(coins->moodBoost, 0.5f);
    EXPECT_EQ(config->GetGiftForType(Type::EnergyGift)->objectId, "energy");
    EXPECT_EQ(config->GetGiftForType(Type::CinemaTrip), nullptr);
}

TEST_F(QZServerMessagesTest, MessagesAreFetchedForThePlayerAndMarkingReadDoesNothing) {
    ServerMessages answer;
    answer.messages.emplace_back().title = "Hello";
    server.Script("messages/getMessages", Answer{200, *ProtoSerializer().Encode(answer)});
    QZServerMessages* inbox = QZServerMessages::instance();
    int calls = 0;
    inbox->GetMessages([&](Backend::ServerRequest& done) {
        auto* messages = dynamic_cast<Backend::QZServerPlayerMessages&>(done).response();
        ASSERT_NE(messages, nullptr);
        EXPECT_EQ(messages->messages.at(0).title, "Hello");
        ++calls;
    });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_TRUE(log.Contains("messagesRequest"));
    EXPECT_EQ(server.RequestsTo("messages/getMessages").at(0).Query("pid"),
              server.PlayerIdOf(QZUID::InstallId()));

    inbox->MarkMessageAsRead("m1", [&](Backend::ServerRequest&) { ++calls; });
    for (int i = 0; i < 5; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.Requests().size(), 2u);  // the id and the messages
}

}  // namespace
}  // namespace backendtest
