// The registration messages of the user-data server.
#pragma once

#include <cstdint>
#include <string>

#include "backend/core/orvex_message.h"

namespace OrvexStudio::Vexa::UserData::Core::Messages {

// Declares the request bodies for the two kinds of registration. A shared base carries the game's
// id and key, and each derived message adds one provider's user token. Every class overrides the
// same three methods, one giving the content as a single string and a pair writing and reading
// JSON, so a new field has to be considered in all three.
class BaseUserDataMessage : public ::OrvexStudio::Vexa::Core::Messages::OrvexMessage {
public:
    std::int64_t GameId = -1;
    std::string GameAPIKey;

    std::string GetConcatenatedContent() const override;
    void WriteJson(::OrvexStudio::Vexa::Core::MessageJson::Writer& json) const override;
    void ReadJson(const ::OrvexStudio::Vexa::Core::MessageJson::Reader& json) override;
};

class RegUserGoogleMessage : public BaseUserDataMessage {
public:
    std::string GoogleUserToken;

    // This override replaces the base version, so the base fields are part of the string only if
    // it takes them in itself.
    std::string GetConcatenatedContent() const override;
    void WriteJson(::OrvexStudio::Vexa::Core::MessageJson::Writer& json) const override;
    void ReadJson(const ::OrvexStudio::Vexa::Core::MessageJson::Reader& json) override;
};

class RegUserFBMessage : public BaseUserDataMessage {
public:
    std::string FbUserToken;

    std::string GetConcatenatedContent() const override;
    void WriteJson(::OrvexStudio::Vexa::Core::MessageJson::Writer& json) const override;
    void ReadJson(const ::OrvexStudio::Vexa::Core::MessageJson::Reader& json) override;
};

}  // namespace OrvexStudio::Vexa::UserData::Core::Messages
