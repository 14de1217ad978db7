// DeviceRequestModel: one request a device has made (table device_request_tbl).
#pragma once

#include <string>

#include "serverdata/base_model.h"

namespace OrvexStudio::Vexa::Core::Models {

class DeviceRequestModel : public BaseModel {
public:
    std::string DeviceId;   // column device_id
    std::string RequestId;  // column request_id

    static void RegisterColumns(Attributes::DbFields<DeviceRequestModel>& fields);
};

}  // namespace OrvexStudio::Vexa::Core::Models
