/*
 * Registers the base columns first, then device_id and request_id, which is also the order in
 * which inserts and updates list them.
 */
#include "serverdata/device_request_model.h"

namespace OrvexStudio::Vexa::Core::Models {

void DeviceRequestModel::RegisterColumns(Attributes::DbFields<DeviceRequestModel>& fields) {
    BaseModel::RegisterColumns(fields);
    fields.Field("device_id", &DeviceRequestModel::DeviceId).Field("request_id", &DeviceRequestModel::RequestId);
}

}  // namespace OrvexStudio::Vexa::Core::Models
