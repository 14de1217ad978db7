/*
 * Extends the common message with game and player fields. Each method runs its parent's version
 * first and then handles its own members, so checksum text and JSON both grow at the end.
 */
#include "backend/core/game_message.h"

namespace OrvexStudio::Vexa::Core::Messages::Responses {

// The order is part of the checksum: GameId 7 and GameSecretKey 42 add "|7|42" to the base text,
// and an AuthMessage puts its user and session after that.
std::string GameMessage::GetConcatenatedContent() const {
    return OrvexMessage::GetConcatenatedContent() + "|" + std::to_string(GameId) + "|" + std::to_string(GameSecretKey);
}

void GameMessage::WriteJson(MessageJson::Writer& json) const {
    OrvexMessage::WriteJson(json);
    json["GameId"] = GameId;
    json["GameSecretKey"] = GameSecretKey;
}

void GameMessage::ReadJson(const MessageJson::Reader& json) {
    OrvexMessage::ReadJson(json);
    MessageJson::Read(json, "GameId", GameId);
    MessageJson::Read(json, "GameSecretKey", GameSecretKey);
}

std::string AuthMessage::GetConcatenatedContent() const {
    return GameMessage::GetConcatenatedContent() + "|" + UserId + "|" + SessionId;
}

void AuthMessage::WriteJson(MessageJson::Writer& json) const {
    GameMessage::WriteJson(json);
    json["UserId"] = UserId;
    json["SessionId"] = SessionId;
}

void AuthMessage::ReadJson(const MessageJson::Reader& json) {
    GameMessage::ReadJson(json);
    MessageJson::Read(json, "UserId", UserId);
    MessageJson::Read(json, "SessionId", SessionId);
}

}  // namespace OrvexStudio::Vexa::Core::Messages::Responses
