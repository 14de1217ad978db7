// OrvexMessage: the fields every request to the backend carries and the text its checksum
// is computed over; OrvexEncryptedMessage: the envelope that travels on the wire.
#pragma once

#include <string>

#include "backend/core/config.h"
#include "backend/core/message_json.h"

namespace OrvexStudio::Vexa::Core::Messages {

class OrvexMessage {
public:
    virtual ~OrvexMessage() = default;

    PlatformType Platform = static_cast<PlatformType>(0);
    float Version = 0.0f;
    std::string EncryptedDeviceId;
    std::string RequestId;
    std::string Checksum;

    // The checksum input: the fields joined by "|". A subclass appends "|" and its own
    // fields to its base's content.
    virtual std::string GetConcatenatedContent() const;

    // Members by field name, base class first (see message_json.h).
    virtual void WriteJson(MessageJson::Writer& json) const;
    virtual void ReadJson(const MessageJson::Reader& json);
};

class OrvexEncryptedMessage {
public:
    // The Base64 cipher text immediately followed by the 16-character IV.
    std::string EncryptedData;

    void WriteJson(MessageJson::Writer& json) const;
    void ReadJson(const MessageJson::Reader& json);
};

}  // namespace OrvexStudio::Vexa::Core::Messages
