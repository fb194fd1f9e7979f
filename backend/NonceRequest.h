#pragma once
#include <memory>
#include <string>

#include "backend/ServerRequest.h"

// A fresh single-use nonce for one call that changes data on the backend; unsigned and never cached. Its
// response is the answer's text.
class QZServerRequestsBackend::NonceRequest : public ServerRequest {
public:
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    // The nonce; empty without an answer.
    std::string Nonce();
};
