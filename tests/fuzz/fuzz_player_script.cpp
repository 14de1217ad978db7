// Player-script parser: any bytes as a script.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hosts/headless/player_script.h"

// Succeeds as long as parsing returns normally; the parsed lines and the errors are dropped, since
// wrong scripts are expected input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<platform::ScriptLine> lines;
    std::vector<std::string> errors;
    platform::ParsePlayerScript(std::string(reinterpret_cast<const char*>(data), size), lines, errors);
    return 0;
}
