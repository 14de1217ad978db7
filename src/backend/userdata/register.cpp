#include "backend/userdata/register.h"

#include "backend/userdata/vexa_user_data_example.h"
#include "platform/core/registry.h"

namespace OrvexStudio::Vexa::UserData::Drive {

void RegisterUserDataLibrary(platform::AppSetup&) { VexaUserDataExample::Register(platform::TypeRegistry::Instance()); }

}  // namespace OrvexStudio::Vexa::UserData::Drive
