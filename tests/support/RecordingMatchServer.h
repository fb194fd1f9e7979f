#pragma once
#include <memory>

#include "server/MatchServer.h"

namespace testsupport {

// A local match server that keeps every frame it receives, for the tests that read what the clients sent.
inline std::unique_ptr<matchserver::MatchServer> RecordingMatchServer() {
    matchserver::MatchServer::Options options;
    options.keepReceived = true;
    return std::make_unique<matchserver::MatchServer>(options);
}

}  // namespace testsupport
