/*
 * Turns the common message fields into checksum text and JSON, and handles the envelope's single
 * member; subclasses call these methods before adding their own fields.
 */
#include "backend/core/orvex_message.h"

namespace OrvexStudio::Vexa::Core::Messages {

// Checksum is left out, since it is computed from this text. Platform 0, device "dummy" and
// version 0.01f give "0|dummy|0.01|" and then the request id. The device comes before the version
// here, unlike in the JSON.
std::string OrvexMessage::GetConcatenatedContent() const {
    return std::to_string(static_cast<int>(Platform)) + "|" + EncryptedDeviceId + "|" + MessageJson::FloatText(Version) +
           "|" + RequestId;
}

void OrvexMessage::WriteJson(MessageJson::Writer& json) const {
    json["Platform"] = static_cast<int>(Platform);
    json["Version"] = MessageJson::FloatNumber(Version);
    json["EncryptedDeviceId"] = EncryptedDeviceId;
    json["RequestId"] = RequestId;
    json["Checksum"] = Checksum;
}

void OrvexMessage::ReadJson(const MessageJson::Reader& json) {
    MessageJson::Read(json, "Platform", Platform);
    MessageJson::Read(json, "Version", Version);
    MessageJson::Read(json, "EncryptedDeviceId", EncryptedDeviceId);
    MessageJson::Read(json, "RequestId", RequestId);
    MessageJson::Read(json, "Checksum", Checksum);
}

void OrvexEncryptedMessage::WriteJson(MessageJson::Writer& json) const { json["EncryptedData"] = EncryptedData; }

void OrvexEncryptedMessage::ReadJson(const MessageJson::Reader& json) {
    MessageJson::Read(json, "EncryptedData", EncryptedData);
}

}  // namespace OrvexStudio::Vexa::Core::Messages
