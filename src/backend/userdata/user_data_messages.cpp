/*
 * Gives the registration messages their checksum text and their JSON form. Each class calls its
 * base first and then adds its own fields, so the common fields lead in all three methods. A new
 * field has to go into each of them, and the server must build the checksum text in the same
 * order.
 */
#include "backend/userdata/user_data_messages.h"

namespace OrvexStudio::Vexa::UserData::Core::Messages {

namespace Json = ::OrvexStudio::Vexa::Core::MessageJson;

std::string BaseUserDataMessage::GetConcatenatedContent() const {
    // GameId 2 with key "key" appends |2|key to the base text; an empty key still leaves its
    // separator.
    return OrvexMessage::GetConcatenatedContent() + "|" + std::to_string(GameId) + "|" + GameAPIKey;
}

void BaseUserDataMessage::WriteJson(Json::Writer& json) const {
    OrvexMessage::WriteJson(json);
    json["GameId"] = GameId;
    json["GameAPIKey"] = GameAPIKey;
}

void BaseUserDataMessage::ReadJson(const Json::Reader& json) {
    OrvexMessage::ReadJson(json);
    Json::Read(json, "GameId", GameId);
    Json::Read(json, "GameAPIKey", GameAPIKey);
}

std::string RegUserGoogleMessage::GetConcatenatedContent() const {
    // The token comes last, so "tok" makes the text end in |2|key|tok.
    return BaseUserDataMessage::GetConcatenatedContent() + "|" + GoogleUserToken;
}

void RegUserGoogleMessage::WriteJson(Json::Writer& json) const {
    BaseUserDataMessage::WriteJson(json);
    json["GoogleUserToken"] = GoogleUserToken;
}

void RegUserGoogleMessage::ReadJson(const Json::Reader& json) {
    BaseUserDataMessage::ReadJson(json);
    Json::Read(json, "GoogleUserToken", GoogleUserToken);
}

std::string RegUserFBMessage::GetConcatenatedContent() const {
    return BaseUserDataMessage::GetConcatenatedContent() + "|" + FbUserToken;
}

void RegUserFBMessage::WriteJson(Json::Writer& json) const {
    BaseUserDataMessage::WriteJson(json);
    json["FbUserToken"] = FbUserToken;
}

void RegUserFBMessage::ReadJson(const Json::Reader& json) {
    BaseUserDataMessage::ReadJson(json);
    Json::Read(json, "FbUserToken", FbUserToken);
}

}  // namespace OrvexStudio::Vexa::UserData::Core::Messages
