#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "platform/FacebookLogin.h"
#include "platform/PluginCallbackManager.h"
#include "platform/QZFacebook.h"
#include "platform/QZFacebookStandIn.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "savedata/SnapshotSyncManager.h"
#include "tests/savedata/CloudSyncFixture.h"
#include "tests/support/ScriptedPluginHost.h"
#include "tests/ui/MenuTestSupport.h"

namespace {

using cloudsynctest::Types;
using Menu = menutest::MenuScene;
using Host = testsupport::ScriptedPluginHost;

// The social bridge and the login flow in the menu scene, against the local backend.
class FacebookLoginTest : public cloudsynctest::CloudSyncFixture {
protected:
    // A new start with a named player on this device; `standIn` makes the bridge answer off the device.
    void Begin(Types type, bool standIn, const std::string& token = "test-token") {
        uitest::ResetWorld();
        Start(type, Menu::kName, [&](ConfigBase& config) {
            config.canUseFacebook = true;
            config.facebookTestAccessToken = token;
            config.socialLoginStandIn = standIn;
        });
        // Old data goes before the new player is written, and the file has to exist before the
        // menu loads so that the scene starts with this named player.
        ClearData();
        PlayerModel player;
        player.name = "lucia";
        player.timeToNextDailyCoins = std::numeric_limits<int64_t>::max();  // no daily prize in the way
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, player));
        menu.Register();
        menu.Load();
        // The login component is added after the start-up sync has ended, so that a click in a
        // test does not run into a sync still under way.
        ASSERT_TRUE(StepUntil([] { return !SnapshotSyncManager::instance()->syncInProgress(); }));
        login = engine::SceneObject::Create("Login", menu.root)->AddComponent<FacebookLogin>();
    }

    // Gives an empty text when no dialog is on top, so tests can compare headers without first
    // checking that one is open.
    static std::string Header() { return Menu::Top() == "Dialog" ? Menu::DialogText("Header") : ""; }

    Menu menu;
    // Owned by its scene object and not by the fixture, so it must not be used once that object is
    // destroyed.
    FacebookLogin* login = nullptr;
};

// The plugin's login answer to the last "login" call.
void Answer(const Host& host, nlohmann::json answer) {
    // The bridge passes the callback id as the second argument of "login", and the answer has to
    // carry the same id to find its waiting callback. At least one login call must have been made
    // before this, since the last one in the log is read.
    answer["callback_id"] = std::get<std::string>(host.CallsOf("login").back().at(1));
    PluginCallbackManager::instance()->OnCallCallback(answer.dump());
}

TEST(QZFacebookTest, OnAndroidEveryOperationReachesThePluginAndOnlyAConnectedLoginSaysSo) {
    engine::Engine::Reset();
    // The configured token differs from the device's one, so the check below shows that the
    // plugin's token is preferred when there is one.
    testsupport::UseConfig([](ConfigBase& config) { config.facebookTestAccessToken = "test-token"; });
    auto host = Host::Install();
    QZFacebook* facebook = QZFacebook::instance();
    ASSERT_NE(dynamic_cast<QZFacebookAndroid*>(facebook), nullptr);
    EXPECT_TRUE(facebook->IsAvailable());
    // A token made up of spaces and tabs counts as no token at all.
    for (const char* blank : {"", "  \t"}) {
        host->answers["getCurrentAccessToken"] = std::string(blank);
        EXPECT_FALSE(facebook->IsConnected());
    }
    host->answers["getCurrentAccessToken"] = std::string("device-token");
    EXPECT_TRUE(facebook->IsConnected());
    EXPECT_EQ(facebook->GetAccessToken(), "device-token");

    facebook->showShareDialog("Bocce", "I won", "sub", "text", "link");
    EXPECT_EQ(host->CallsOf("showShareDialog").at(0),
              (AndroidArgs{std::string("Bocce"), std::string("I won"), std::string("sub"),
                           std::string("text"), std::string("link")}));
    facebook->OnClickRequestButton({"hi", "1,2", "send", "obj"});
    EXPECT_EQ(host->CallsOf("onClickRequestButton").at(0),
              (AndroidArgs{std::string("hi"), std::string("1,2"), std::string("send"), std::string("obj")}));
    facebook->OnTryDisconnect();
    EXPECT_EQ(host->CallsOf("onClickLogout").size(), 1u);

    std::vector<bool> events;
    facebook->onStatusChanged.Add([&](bool connected) { events.push_back(connected); });
    // An opened session reports true, also with a blank error text. A real error reports nothing.
    // A cancelled login reports false even though it says opened, and so does an answer where
    // "opened" is false or absent.
    struct Case {
        const char* answer;
        std::vector<bool> events;
    } cases[] = {
        {R"({"opened": true, "access_token": "t"})", {true}},
        {R"({"opened": true, "error": "  "})", {true}},
        {R"({"opened": true, "error": "denied"})", {}},
        {R"({"opened": true, "cancelled": true})", {false}},
        {R"({"opened": false})", {false}},
        {R"({})", {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        events.clear();
        // Every round makes a new login call with its own callback, and Answer picks the latest
        // one, so no case can be served by the answer to an earlier one.
        facebook->OnTryConnect();
        const AndroidArgs args = host->CallsOf("login").back();
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(args[0], AndroidValue(std::string("public_profile, user_friends")));
        EXPECT_EQ(args[2], AndroidValue(false));
        Answer(*host, nlohmann::json::parse(c.answer));
        EXPECT_EQ(events, c.events);
    }
    // The plugin's own reports come as messages to the bridge's object.
    events.clear();
    // The bridge is found by its object's name, so these messages work without any login call
    // waiting. Disconnect is sent first, hence false before true.
    engine::SendMessageTo(QZFacebook::kObjectName, "OnPlayerDisconnectSuccess", "");
    engine::SendMessageTo(QZFacebook::kObjectName, "OnPlayerConnectSuccess", "");
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

TEST(QZFacebookTest, OffAndroidTheBridgeGivesItsDefaultsAndTheTestToken) {
    engine::Engine::Reset();
    engine::Log::Capture log;
    testsupport::UseConfig([](ConfigBase& config) { config.facebookTestAccessToken = "test-token"; });
    QZFacebook* facebook = QZFacebook::instance();
    EXPECT_FALSE(facebook->IsAvailable());
    EXPECT_FALSE(facebook->IsConnected());
    EXPECT_EQ(facebook->GetAccessToken(), "test-token");
    // With no plugin to answer, the attempt must not leave a callback waiting; the count at the
    // end of the test checks this.
    facebook->OnTryConnect();
    // The Android bridge stays silent elsewhere; only the base logs a friend request.
    facebook->OnClickRequestButton({});
    EXPECT_FALSE(log.Contains("Send requests to facebook!"));
    // The base class is added to an object of its own here, because instance() gives the Android
    // bridge.
    engine::SceneObject::Create("Base")->AddComponent<QZFacebook>()->OnClickRequestButton({});
    EXPECT_TRUE(log.Contains("Send requests to facebook!"));
    EXPECT_EQ(PluginCallbackManager::instance()->callbacks.size(), 0u);
}

TEST_F(FacebookLoginTest, OffTheDeviceTheButtonSaysTheLoginIsUnavailable) {
    Begin(Types::QZSaveLocalOnly, false);
    login->OnClickToLogin();
    EXPECT_EQ(Header(), "Facebook Login Unavailable");
    EXPECT_EQ(Menu::DialogText("Text"), "Facebook login is currently unavailable. Sorry :(");
    // Closing the notice has to leave the start menu alone on the stack, with no second dialog
    // beneath it.
    UIDialog::instance->OnOk();
    EXPECT_EQ(Menu::Stack(), (std::vector<std::string>{"Start"}));
}

TEST_F(FacebookLoginTest, TwoConfirmedClicksGiveOneBackendLoginPerConnectEventAndSaveTheFlags) {
    Begin(Types::QZSaveLocalOnly, true);
    ASSERT_NE(dynamic_cast<QZFacebookStandIn*>(QZFacebook::instance()), nullptr);
    for (int click = 0; click < 2; ++click) {
        login->OnClickToLogin();
        EXPECT_EQ(Header(), "Login to Facebook");
        EXPECT_EQ(Menu::DialogText("Text"), "Would you like to log in to Facebook?");
        UIDialog::instance->OnOk();
        // Another dialog may already be open at this point, so the check asks just that the
        // question itself is gone.
        EXPECT_NE(Header(), "Login to Facebook");
    }
    // The flow must listen once however often the button is pressed. With a second subscription,
    // two connect events would reach two handlers and cause four backend logins instead of two.
    EXPECT_EQ(QZFacebook::instance()->onStatusChanged.Count(), 1u);
    // A cancelled question logs nothing in.
    login->OnClickToLogin();
    UIDialog::instance->OnCancel();
    EXPECT_NE(Header(), "Login to Facebook");

    ASSERT_TRUE(StepUntil(
        [&] { return log.Contains("no sync available") && server.RequestsTo("login/fb").size() >= 2; }));
    // The wait above ends as soon as two requests have arrived; the extra second gives a surplus
    // third one time to show up before the exact count is checked.
    StepSeconds(1);
    // Two answers of the platform, two connect events, two backend logins.
    EXPECT_EQ(server.RequestsTo("login/fb").size(), 2u);
    EXPECT_EQ(server.RequestsTo("login/fb").back().Query("accessToken"), "test-token");
    EXPECT_TRUE(log.Contains(" login test start "));
    EXPECT_TRUE(log.Contains("AuthenticateToQZServer"));
    const PlayerModel& profile = QZPlayerSettings::instance().Model();
    EXPECT_TRUE(profile.hasLoggedIntoFacebook);
    EXPECT_TRUE(profile.canCloudSync);
    std::optional<PlayerModel> saved;
    // Reading the file back shows that the flags were saved and not merely set on the profile in
    // memory.
    ASSERT_TRUE(ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, saved));
    EXPECT_TRUE(saved->hasLoggedIntoFacebook);
    EXPECT_TRUE(saved->canCloudSync);
    EXPECT_EQ(Menu::Stack(), (std::vector<std::string>{"Start"}));

    // The bridge outlives the flow, which then hears it no more.
    engine::Object::DestroyImmediate(login->gameObject());
    EXPECT_EQ(QZFacebook::instance()->onStatusChanged.Count(), 0u);
}

TEST_F(FacebookLoginTest, WithoutATokenOrABackendTheLoginSaysWhyAndChangesNothing) {
    Begin(Types::QZSaveLocalOnly, true, "");
    login->OnClickToLogin();
    UIDialog::instance->OnOk();
    ASSERT_TRUE(StepUntil([] { return Header() == "Couldn't connect to Facebook."; }));
    EXPECT_EQ(Menu::DialogText("Text"),
              "Couldn't connect to Facebook. Please check your connection and try again.");
    UIDialog::instance->OnOk();
    EXPECT_TRUE(server.RequestsTo("login/fb").empty());

    server.Script("login/fb", cloudsynctest::Answer{500, "Down", "text/plain"});
    // Cleared so that the waits below can be met only by lines from this second attempt.
    log.Clear();
    // Calling the handler directly skips the question and the bridge, which leaves the backend's
    // 500 as the one cause of failure.
    login->FacebookStatusChanged(true);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Error! Error"); }));
    EXPECT_TRUE(log.Contains("AuthenticateToQZServer"));
    // Both flags depend on a successful answer from the backend; a connect event alone does not
    // set them.
    EXPECT_FALSE(QZPlayerSettings::instance().Model().hasLoggedIntoFacebook);
    EXPECT_FALSE(QZPlayerSettings::instance().Model().canCloudSync);
    EXPECT_EQ(Header(), "Facebook login failed!");
}

}  // namespace
