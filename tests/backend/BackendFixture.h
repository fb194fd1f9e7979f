#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/ProtoRequest.h"
#include "backend/QZServerConstants.h"
#include "backend/RequestCaches.h"
#include "backend/RequestClock.h"
#include "backend/ServerRequest.h"
#include "backend/UrlBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "savedata/records/ProtoCodec.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"

namespace backendtest {

using Backend = QZServerRequestsBackend;
using Status = Backend::ServerRequest::RequestStatus;
using CacheStategy = Backend::CacheStategy;
using CacheGetStrategy = Backend::CacheGetStrategy;

// The answer record of the test calls; it keeps fields it does not know, as the backend's answers do.
struct Reply final {
#define FIELDS(F)    \
    F(1, text, NStr) \
    F(2, count, I32)
    PROTO_RECORD(Schema, Reply, "backendtest::Reply", FIELDS)
#undef FIELDS
};

inline std::string Encoded(const std::string& text, int count) {
    Reply reply;
    reply.text = text;
    reply.count = count;
    return *proto::DirectSerializer().Encode(reply);
}

// A signed call of `path` with the given parameters: a GET, or a POST of `body`. `tamper` changes the URL
// after signing.
template <class Base>
class TestCall : public Base {
public:
    explicit TestCall(std::string path,
                      std::vector<std::pair<std::string, std::optional<std::string>>> params = {},
                      std::optional<std::string> body = std::nullopt)
        : path_(std::move(path)), params(std::move(params)), body(std::move(body)) {}

    std::string GetUrl() override {
        const QZServerConstants& c = QZServerConstants::Required();
        Backend::UrlBuilder builder(c.urlBase + path_);
        for (const auto& [name, value] : params) builder.addParams(name, value);
        if (body) builder.addData(*body);
        std::string url = builder.SignAndToString(c.publicKey, c.privateKey);
        return tamper ? tamper(url) : url;
    }
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override {
        return body ? Base::StartTextPost(GetUrl(), sentBody.value_or(*body)) : Base::StartGet(GetUrl());
    }
    Reply* reply() { return this->template GetResponse<Reply>(); }

    std::string path_;
    std::vector<std::pair<std::string, std::optional<std::string>>> params;
    std::optional<std::string> body;
    std::optional<std::string> sentBody;  // sent in place of the signed body
    std::function<std::string(std::string)> tamper;
};

using ReplyCall = TestCall<Backend::ProtoRequest<Reply, proto::DirectSerializer>>;

class PidCall : public TestCall<Backend::ProtoRequestPid<Reply, proto::DirectSerializer>> {
public:
    using TestCall::TestCall;
    void SetPid(const std::string& id) override { pid = id; }
    std::optional<std::string> pid;
};

class NonceCall : public ReplyCall, public Backend::NonceSetRequest {
public:
    using ReplyCall::ReplyCall;
    void SetNonce(const std::string& nonce) override { params.emplace_back("nonce", nonce); }
};

class PidAndNonceCall : public PidCall, public Backend::NonceSetRequest {
public:
    using PidCall::PidCall;
    void SetNonce(const std::string& nonce) override { params.emplace_back("nonce", nonce); }
};

// The parameter names of a request target, in order.
inline std::vector<std::string> ParamNames(const std::string& target) {
    std::vector<std::string> names;
    size_t at = target.find('?');
    while (at != std::string::npos) {
        size_t end = target.find('&', at + 1);
        std::string pair = target.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        names.push_back(pair.substr(0, pair.find('=')));
        at = end;
    }
    return names;
}

// Caches that keep what they are given, for as long as the test runs.
class MapCaches : public RequestCaches {
public:
    std::optional<std::string> GetBytes(CacheStategy where, const std::string& key) override {
        auto found = bytes.find({where, key});
        if (found == bytes.end()) return std::nullopt;
        return found->second;
    }
    void PutBytes(CacheStategy where, const std::string& key, const std::string& value, TimeSpan) override {
        bytes[{where, key}] = value;
        ++puts;
    }
    std::shared_ptr<engine::Texture> GetImage(const std::string& key) override {
        auto found = images.find(key);
        return found == images.end() ? nullptr : found->second.first;
    }
    void PutImage(const std::string& key, std::shared_ptr<engine::Texture> texture, TimeSpan,
                  bool useFile) override {
        images[key] = {std::move(texture), useFile};
        ++puts;
    }

    std::map<std::pair<CacheStategy, std::string>, std::string> bytes;
    std::map<std::string, std::pair<std::shared_ptr<engine::Texture>, bool>> images;
    int puts = 0;
};

// A frozen clock (2026-06-01 21:05:03 UTC) and the debug log on and captured.
class FrozenClockFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Clock::SetUtcNow(engine::Clock::FromCalendar(2026, 6, 1, 21, 5, 3));
        testsupport::UseConfig([](ConfigBase& config) { config.debug = true; });
    }

    void TearDown() override {
        engine::Engine::Reset();
        engine::Clock::UseSystemClock();
    }

    engine::Log::Capture log;
};

// Also a data folder whose secrets point the game at a local backend, and a network connection.
class BackendFixture : public FrozenClockFixture {
protected:
    void SetUp() override {
        FrozenClockFixture::SetUp();
        server.WriteSecrets(dataDir);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    void TearDown() override {
        FrozenClockFixture::TearDown();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    MapCaches& InstallCaches() {
        auto caches = std::make_unique<MapCaches>();
        MapCaches& kept = *caches;
        RequestCaches::SetForTests(std::move(caches));
        return kept;
    }

    // Steps frames, each after a short real wait so that the server can answer, until `done`; false when
    // about five seconds pass first.
    static bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2500; ++i) {
            if (done()) return true;
            engine::Engine::Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Runs `request` through the entry point `start` to its callback; gives how often the callback came.
    template <class R>
    int RunThrough(const std::shared_ptr<R>& request,
                   void (Backend::*start)(Backend::Request, Backend::OnComplete)) {
        int calls = 0;
        (Backend::instance()->*start)(request, [&](Backend::ServerRequest& done) {
            EXPECT_EQ(&done, request.get());
            ++calls;
        });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        engine::Engine::Step(1.0f / 60);  // a second callback would come now
        return calls;
    }
    template <class R>
    int Execute(const std::shared_ptr<R>& request) {
        return RunThrough(request, &Backend::ExecuteRequest);
    }

    testsupport::TempDataDir dataDir;
    testsupport::LocalBackend server;
};

}  // namespace backendtest
