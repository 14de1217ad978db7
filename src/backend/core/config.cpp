#include "backend/core/config.h"

#include "platform/config/build_settings.h"

namespace OrvexStudio::Vexa::Core {

std::string Config::SecretKey() { return platform::BuildSettings::String("backend.secretKey"); }
std::string Config::EncryptionKey() { return platform::BuildSettings::String("backend.encryptionKey"); }
std::string Config::ConnectionString() { return platform::BuildSettings::String("backend.connectionString"); }

}  // namespace OrvexStudio::Vexa::Core
