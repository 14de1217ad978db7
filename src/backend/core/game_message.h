// Messages that identify a game (GameMessage) and a signed-in player (AuthMessage). The
// client does not send them; their layout is fixed.
#pragma once

#include <cstdint>
#include <string>

#include "backend/core/orvex_message.h"

namespace OrvexStudio::Vexa::Core::Messages::Responses {

class GameMessage : public OrvexMessage {
public:
    std::int64_t GameId = 0;
    std::int64_t GameSecretKey = 0;

    std::string GetConcatenatedContent() const override;
    void WriteJson(MessageJson::Writer& json) const override;
    void ReadJson(const MessageJson::Reader& json) override;
};

class AuthMessage : public GameMessage {
public:
    std::string UserId;
    std::string SessionId;

    std::string GetConcatenatedContent() const override;
    void WriteJson(MessageJson::Writer& json) const override;
    void ReadJson(const MessageJson::Reader& json) override;
};

}  // namespace OrvexStudio::Vexa::Core::Messages::Responses
