#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "online/QZUDPNetworkServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

namespace lantest {

// LAN servers on this machine: they bind the real ports 7000-7010, so every suite named Lan* runs alone
// (CTest's resource lock), and broadcasts go to the loopback address only.
class LanTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Clock::UseSystemClock();
        EngineTest::TearDown();
    }

    static QZUDPNetworkServer* NewServer(const std::string& name) {
        auto* server = engine::SceneObject::Create(name)->AddComponent<QZUDPNetworkServer>();
        server->broadcastAddress = QZIPAddress::Loopback();
        return server;
    }

    // Steps frames of `frame` seconds until done, with a moment between them for the datagrams.
    template <class F>
    static bool StepUntil(F done, float frame = 0.05f,
                          std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::Step(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static void StepFrames(int count, float frame = 0.05f) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace lantest
