/*
 * Fetches the two keys and the connection string by name from the platform's settings on each
 * call; nothing is kept here between calls.
 */
#include "backend/core/config.h"

#include "platform/config/build_settings.h"
#include "platform/config/server_settings.h"

namespace OrvexStudio::Vexa::Core {

std::string Config::SecretKey() { return platform::BuildSettings::String("backend.secretKey"); }
std::string Config::EncryptionKey() { return platform::BuildSettings::String("backend.encryptionKey"); }
std::string Config::ConnectionString() { return platform::ServerSettings::String("connectionString"); }

}  // namespace OrvexStudio::Vexa::Core
