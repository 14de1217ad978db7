// The JSON and XML readers: any bytes through the bounded JSON and XML parsers, the package
// list, animation controller and rig readers, and the server-answer reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/core/message_json.h"
#include "backend/core/server_response_message.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/bounded_read.h"
#include "platform/core/log.h"
#include "platform/xml/xml_read.h"
#include "progress/level_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetEchoLevel(platform::LogLevel::Out), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto doc = platform::ParseJson(text, "fuzz", error)) {
        std::vector<std::string> errors;
        platform::AnimatorController::FromJson(*doc, "fuzz", errors);
        platform::RigData::FromJson(*doc, "fuzz", "Mascot", errors);
    }
    Orvex::Lumiray::Data::ParseLevelPackages(text, "fuzz");
    OrvexStudio::Vexa::Core::MessageJson::Parse<OrvexStudio::Vexa::Core::Messages::ServerResponseMessage>(text);
    pugi::xml_document xml;
    if (platform::ParseXml(xml, text, "fuzz", error)) {
        xml.child("version-check").attribute("android-bundle-code").as_int();
    }
    return 0;
}
