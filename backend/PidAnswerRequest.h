#pragma once
#include <optional>
#include <string>

#include "backend/ProtoRequest.h"

// A request whose answer T names the backend player id in its `pid` (the id request, the social login).
// An answer without a usable id (it did not decode, or its id is missing or "") is a failed answer, so
// no id held in memory or on disk is replaced by it and a stored id can stand in.
template <class T>
class PidAnswerRequest : public QZServerRequestsBackend::ProtoRequest<T> {
public:
    static constexpr const char* kNoPid = "The backend's answer held no player id";

    void ParseResponse(const std::string& bytes) override {
        QZServerRequestsBackend::ProtoRequest<T>::ParseResponse(bytes);
        std::optional<std::string> pid = GetPid();
        if (pid && !pid->empty()) return;
        this->responseObj.reset();
        this->status = QZServerRequestsBackend::ServerRequest::RequestStatus::Error;
        this->errorMessage_ = kNoPid;
    }

    // None without a response.
    std::optional<std::string> GetPid() {
        T* answer = this->response();
        return answer ? answer->pid : std::nullopt;
    }
};
