#pragma once
#include <memory>
#include <string>

#include "backend/records/InboxRecords.h"
#include "backend/ProtoRequest.h"
#include "backend/records/ResponseRecords.h"

// The inbox calls: the player's messages and marking them read, and the application and event messages.
// Signed GETs that take the player id.

// "messages/getMessages"; the entry point keeps the answer in the memory cache for 10 minutes.
class QZServerRequestsBackend::QZServerPlayerMessages : public ProtoRequestPid<ServerMessages> {
public:
    QZServerPlayerMessages();

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "messages/markAsRead"; `requestIds` is passed through as given.
class QZServerRequestsBackend::QZServerMarkMessagesAsRead : public ProtoRequestPid<StatusMessage> {
public:
    explicit QZServerMarkMessagesAsRead(std::string requestIds);

    std::string app;
    std::string pid;
    std::string requestIds;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "getMessage": the application's messages to the player.
class QZServerRequestsBackend::AppMessagesRequest : public ProtoRequestPid<MessageList> {
public:
    AppMessagesRequest();

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "messageforevent": the event messages of a player.
class QZServerRequestsBackend::EventMessagesRequest : public ProtoRequestPid<MessageList> {
public:
    EventMessagesRequest();
    explicit EventMessagesRequest(std::string playerId);

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "updateMessage": marks one application message read. Never cached: every call must reach the backend.
class QZServerRequestsBackend::UpdateAppMessageRead : public ProtoRequestPid<StatusMessage> {
public:
    explicit UpdateAppMessageRead(std::string messageId);

    std::string messageId;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// "insertMessage": posts a message to the player's application messages.
class QZServerRequestsBackend::CreateAppMessagesRequest : public ProtoRequestPid<StatusMessage> {
public:
    static constexpr const char* kPath = "insertMessage";

    explicit CreateAppMessagesRequest(std::string messageBody);

    std::string app;
    std::string pid;
    std::string messageBody;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};
