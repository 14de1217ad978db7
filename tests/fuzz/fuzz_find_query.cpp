// Find-query parameters: any bytes as the JSON parameter of Find, turned into a command.
#include <cstddef>
#include <cstdint>
#include <string>

#include "serverdata/find_query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using OrvexStudio::Vexa::Core::Repository::FindParam;
    const std::string text(reinterpret_cast<const char*>(data), size);
    FindParam param = FindParam::parse(text, nullptr, false);
    if (param.is_discarded()) return 0;
    std::string error;
    OrvexStudio::Vexa::Core::Repository::BuildFindCommand("device_request", param, &error);
    return 0;
}
