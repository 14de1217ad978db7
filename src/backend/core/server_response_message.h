// ServerResponseMessage: the backend's plain (not encrypted) JSON answer.
#pragma once

#include <cstdint>
#include <string>

#include "backend/core/message_json.h"

namespace OrvexStudio::Vexa::Core::Messages {

class ServerResponseMessage {
public:
    ServerResponseMessage() = default;
    ServerResponseMessage(bool isSuccess, int errorCode) : IsSuccess(isSuccess), ErrorCode(errorCode) {}
    // Success exactly when the code is 0.
    explicit ServerResponseMessage(int errorCode) : IsSuccess(errorCode == 0), ErrorCode(errorCode) {}
    virtual ~ServerResponseMessage() = default;

    bool IsSuccess = true;
    std::int32_t ErrorCode = 0;

    // Members "IsSuccess" and "ErrorCode"; an absent member keeps its default.
    virtual void WriteJson(MessageJson::Writer& json) const;
    virtual void ReadJson(const MessageJson::Reader& json);
};

// A leaderboard entry answer; nothing in the client uses it.
class ServerResponseLeaderboardMessage : public ServerResponseMessage {
public:
    using ServerResponseMessage::ServerResponseMessage;

    std::int64_t No = 0;  // rank
    std::string UserId;
    std::int64_t Score = 0;

    void WriteJson(MessageJson::Writer& json) const override;
    void ReadJson(const MessageJson::Reader& json) override;
};

}  // namespace OrvexStudio::Vexa::Core::Messages
