/*
 * Runs UIRemoteImage against a local server and checks its three states, loading, successful and
 * failed, by the objects it shows. Init queues a request with QZRequestLimitter, engine steps move
 * it along, and its completion sets the texture or the retry object. Answers arrive in real time,
 * so the tests step frames with short sleeps until a condition holds. Several tests keep their own
 * pointer to a request, to follow it after the image has dropped it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend/QZRequestLimitter.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"
#include "ui/UIRemoteImage.h"

namespace {

using engine::SceneObject;
using State = UIRemoteImage::State;
using Answer = testsupport::LocalBackend::Answer;

// A 2x1 RGB PNG: red, then blue.
const std::string kImage = testsupport::FromHex(
    "89504E470D0A1A0A0000000D49484452000000020000000108020000007B40E8DD0000000D4944415478DA63F8CF0004FF0107"
    "0001FF3D7D8C490000000049454E44AE426082");

class UIRemoteImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        SceneObject* object = SceneObject::Create("RoomPicture");
        image = object->AddComponent<UIRemoteImage>();
        image->loading = SceneObject::Create("Loading", object);
        image->retry = SceneObject::Create("Retry", object);
        image->texture = SceneObject::Create("Texture", object)->AddComponent<engine::TextureWidget>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Scripts the answer for a name and returns its address. Calling it again with the same name
    // gives later requests a new answer under the same address, which the retry test relies on.
    std::string Serve(const std::string& name, int status, const std::string& body,
                      std::chrono::milliseconds delay = {}) {
        server.Script("img/" + name, Answer{status, body, "image/png", delay, false, false});
        return server.BaseUrl() + "img/" + name;
    }
    // Steps frames (each after a short real wait, so that the server can answer) until `done`.
    static bool StepUntil(const std::function<bool()>& done) {
        // The sleeps allow at least 5 s of real time (2500 x 2 ms) before giving up. The condition
        // is asked once more at the end, so a success on the last step still counts.
        for (int i = 0; i < 2500 && !done(); ++i) {
            engine::Engine::Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Which of loading, texture and retry are shown.
    std::vector<bool> Shown() const {
        return {image->loading->activeSelf(), image->texture->gameObject()->activeSelf(),
                image->retry->activeSelf()};
    }
    // Looks for this very request, by pointer, among those waiting and those running. A request
    // found in neither list has finished or been stopped.
    bool Holds(const QZServerRequestsBackend::ServerRequest* request) const {
        QZRequestLimitter* limitter = QZRequestLimitter::instance();
        for (const auto& r : limitter->pendingRequests)
            if (r.get() == request) return true;
        for (const auto& r : limitter->runningRequests)
            if (r.request.get() == request) return true;
        return false;
    }

    testsupport::TempDataDir dataDir;
    testsupport::LocalBackend server;
    engine::Log::Capture log;
    UIRemoteImage* image = nullptr;
    int callbacks = 0;
    std::function<void()> count = [this] { ++callbacks; };
};

TEST_F(UIRemoteImageTest, AnEmptyAddressStaysLoadingWithoutARequest) {
    image->Init("", count);
    EXPECT_EQ(image->state(), State::Loading);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(image->request, nullptr);
    // A few frames give a request that was queued by mistake the time to show up, either in the
    // limiter or at the server.
    for (int i = 0; i < 5; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_TRUE(QZRequestLimitter::instance()->pendingRequests.empty());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(UIRemoteImageTest, ADownloadedImageIsShownAndReportedOnce) {
    image->Init(Serve("room.png", 200, kImage), count);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(StepUntil([&] { return image->state() != State::Loading; }));
    EXPECT_EQ(image->state(), State::Successful);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    ASSERT_NE(image->texture->mainTexture(), nullptr);
    // Two pixels of four bytes each. The file has no alpha channel, so both come out with alpha
    // 255.
    EXPECT_EQ(image->texture->mainTexture()->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_TRUE(image->isRequestCompletedSuccessfully());
    EXPECT_EQ(callbacks, 1);
    // The callback is dropped after it has run, so it cannot be called a second time.
    EXPECT_FALSE(image->onRequestCompleteCallback);
}

TEST_F(UIRemoteImageTest, AFailedDownloadShowsRetryAndWaitsForIt) {
    std::string url = Serve("room.png", 404, "gone");
    image->Init(url, count);
    ASSERT_TRUE(StepUntil([&] { return image->state() != State::Loading; }));
    EXPECT_TRUE(image->isRequestFailed());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    ASSERT_EQ(log.Count("OnTextureFetchCompleteError"), 1u);
    EXPECT_TRUE(image->onRequestCompleteCallback);  // kept for a later success of this Init
    // Half a second of engine time, enough to notice a retry started from a frame update.
    for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(server.Requests().size(), 1u);  // nothing retries on its own

    Serve("room.png", 200, kImage);
    image->Retry();
    EXPECT_EQ(image->imageUrl(), url);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(StepUntil([&] { return image->state() != State::Loading; }));
    EXPECT_EQ(image->state(), State::Successful);
    EXPECT_EQ(callbacks, 0);  // a retry has no callback
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(UIRemoteImageTest, TheSameAddressTwiceDownloadsTwiceAndOnlyTheLastCounts) {
    // The first download fails late; acted on, it would show the retry object.
    std::string url = Serve("room.png", 500, "", std::chrono::milliseconds(300));
    image->Init(url, nullptr);
    // This copy keeps the first request alive and reachable after the second Init has replaced it
    // in the image.
    auto first = image->request;
    // The server must have received the first request before its script changes. Otherwise that
    // request could get the good answer meant for the second one.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 1; }));
    Serve("room.png", 200, kImage);
    image->Init(url, count);
    EXPECT_TRUE(Holds(first.get()));  // not stopped for the same address
    ASSERT_TRUE(StepUntil(
        [&] { return first->status != QZServerRequestsBackend::ServerRequest::RequestStatus::NotSent; }));
    // Also waits until the limiter has let go of the first request, so that its late failure has
    // had its chance to disturb the image.
    ASSERT_TRUE(StepUntil([&] { return image->state() != State::Loading && !Holds(first.get()); }));
    EXPECT_EQ(image->state(), State::Successful);
    EXPECT_EQ(callbacks, 1);
    // The substring also matches OnTextureFetchCompleteError, so this shows that the late failure
    // was not handled.
    EXPECT_FALSE(log.ContainsSubstring("OnTextureFetchComplete"));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(UIRemoteImageTest, ARequestIsStoppedForAnotherAddressATextureOrADisable) {
    // The delay keeps each request under way while the test stops it.
    auto slow = std::chrono::milliseconds(200);
    image->Init(Serve("a.png", 200, kImage, slow), count);
    auto a = image->request;
    image->Init(Serve("b.png", 200, kImage, slow), count);
    EXPECT_FALSE(Holds(a.get()));
    // Stopping a request also clears its completion handler, so an answer that still arrives has
    // nothing to call.
    EXPECT_FALSE(a->onComplete);

    auto b = image->request;
    auto given = std::make_shared<engine::Texture>();
    image->ChangeTexture(given);
    EXPECT_FALSE(Holds(b.get()));
    EXPECT_EQ(image->request, nullptr);
    EXPECT_EQ(image->state(), State::Successful);
    EXPECT_EQ(image->texture->mainTexture(), given);
    // A null texture counts as a failure and shows the retry object.
    image->ChangeTexture(nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));

    image->stopRequestOnDisable = true;
    image->Init(Serve("c.png", 200, kImage, slow), count);
    auto c = image->request;
    image->SetEnabled(false);
    // Enabling the image again does not restart the download, so it stays in the loading state.
    image->SetEnabled(true);
    EXPECT_FALSE(Holds(c.get()));
    EXPECT_EQ(image->state(), State::Loading);
    for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0f / 60);
    // Sleeps through the server's delay, then steps again, so that an answer still on its way
    // would be delivered. State and callback count must not change.
    std::this_thread::sleep_for(slow);
    for (int i = 0; i < 5; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(image->state(), State::Loading);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(UIRemoteImageTest, ACompletionAfterTheImageIsGoneIsDropped) {
    image->Init(Serve("room.png", 200, kImage, std::chrono::milliseconds(100)), count);
    // The image is destroyed next, so the request has to be reached through this copy.
    auto request = image->request;
    engine::Object::DestroyImmediate(image->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !Holds(request.get()); }));
    // The download itself runs to its end; only the report to the destroyed image is left out.
    EXPECT_EQ(request->status, QZServerRequestsBackend::ServerRequest::RequestStatus::Success);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
