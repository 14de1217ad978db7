/*
 * Maps the two answer types to and from JSON objects by member name. The leaderboard answer calls
 * the base method first in both directions, so IsSuccess and ErrorCode are written ahead of its
 * own three members and are filled by the same reading code.
 */
#include "backend/core/server_response_message.h"

namespace OrvexStudio::Vexa::Core::Messages {

void ServerResponseMessage::WriteJson(MessageJson::Writer& json) const {
    json["IsSuccess"] = IsSuccess;
    json["ErrorCode"] = ErrorCode;
}

void ServerResponseMessage::ReadJson(const MessageJson::Reader& json) {
    MessageJson::Read(json, "IsSuccess", IsSuccess);
    MessageJson::Read(json, "ErrorCode", ErrorCode);
}

void ServerResponseLeaderboardMessage::WriteJson(MessageJson::Writer& json) const {
    ServerResponseMessage::WriteJson(json);
    json["No"] = No;
    json["UserId"] = UserId;
    json["Score"] = Score;
}

void ServerResponseLeaderboardMessage::ReadJson(const MessageJson::Reader& json) {
    ServerResponseMessage::ReadJson(json);
    MessageJson::Read(json, "No", No);
    MessageJson::Read(json, "UserId", UserId);
    MessageJson::Read(json, "Score", Score);
}

}  // namespace OrvexStudio::Vexa::Core::Messages
