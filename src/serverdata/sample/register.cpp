#include "serverdata/sample/register.h"

#include "platform/core/registry.h"
#include "serverdata/sample/mysql_sample.h"

namespace Orvex::Lumiray {

void RegisterMySqlSampleLibrary(platform::AppSetup&) { MySQLCS::Register(platform::TypeRegistry::Instance()); }

}  // namespace Orvex::Lumiray
