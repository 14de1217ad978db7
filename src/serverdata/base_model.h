// BaseModel: the base of every stored model: its row id and when it was created and last
// changed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/db/value.h"
#include "serverdata/db_field_attribute.h"

namespace OrvexStudio::Vexa::Core::Models {

class BaseModel {
public:
    virtual ~BaseModel() = default;

    std::int64_t Id = -1;  // -1: not stored yet
    std::optional<platform::db::DateTime> CreateDate;
    std::optional<platform::db::DateTime> UpdateDate;

    // Columns "id", "create_dt", "update_dt"; a model registers these first.
    template <typename T>
    static void RegisterColumns(Attributes::DbFields<T>& fields) {
        fields.Field("id", &BaseModel::Id)
            .Field("create_dt", &BaseModel::CreateDate)
            .Field("update_dt", &BaseModel::UpdateDate);
    }
};

}  // namespace OrvexStudio::Vexa::Core::Models
