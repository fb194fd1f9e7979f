#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "engine/net/HttpTransfer.h"

// What every request of the match service's authentication API is: a routine that performs it, and a
// signer of the prepared web request.
namespace OrvaneGames::GameServices {

// A web request before it is sent.
using WebRequest = engine::net::HttpTransfer::Request;

class IRequestSign {
public:
    virtual ~IRequestSign() = default;
    virtual void Sign(WebRequest* webRequest) const = 0;
};

class IRequest : public std::enable_shared_from_this<IRequest> {
public:
    virtual ~IRequest() = default;
    // A new routine that performs the request; the runner keeps the request alive while it runs.
    virtual engine::Routine DoQuery() = 0;
};

}  // namespace OrvaneGames::GameServices
