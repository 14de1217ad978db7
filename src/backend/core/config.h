// Config: the backend library's version constants and the settings it shares with the
// server. The keys are build settings (assets/Config/backend.json), the connection string a
// server setting (server/settings.json, never shipped to players); never code, never logged.
#pragma once

#include <string>
#include <string_view>

namespace OrvexStudio::Vexa::Core {

// "ANDROID" is a predefined macro in Android builds; keep the enumerator's name intact.
#pragma push_macro("ANDROID")
#undef ANDROID
enum class PlatformType : int {
    ANDROID = 0,
    IOS = 1,
    WINDOWS = 2,
    LINUX = 3,
    OSX = 4,
    EDITOR = 5,  // the development editor
    TIZEN = 6,
    OTHER = 99,
};
#pragma pop_macro("ANDROID")

class Config {
public:
    static constexpr float SDKVersion = 0.01f;  // written into every message's Version
    // Current and minimum version per platform; the client reads none of them.
    static constexpr float AndroidCurrentVersion = 0.01f;
    static constexpr float AndroidMinimumVersion = 0.01f;
    static constexpr float IosCurrentVersion = 0.01f;
    static constexpr float IosMinimumVersion = 0.01f;
    static constexpr float OtherCurrentVersion = 0.01f;
    static constexpr float OtherMinimumVersion = 0.01f;
    // Strings are UTF-8 throughout; the checksum is computed over these bytes.
    static constexpr std::string_view AppEncoding = "utf-8";

    // Checksum key shared with the server (backend.secretKey, 32 characters).
    static std::string SecretKey();
    // Cipher key shared with the server (backend.encryptionKey): its 32 ASCII bytes are the AES-256 key.
    static std::string EncryptionKey();
    // Database of the server-side repository (connectionString of server/settings.json); the
    // client never reads it.
    static std::string ConnectionString();
};

}  // namespace OrvexStudio::Vexa::Core
