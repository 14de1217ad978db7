// DbFieldAttribute and DbFields: the columns of a model. C++ has no property attributes, so
// a model registers its columns next to its fields, base class first, the way components
// register theirs:
//
//   static void RegisterColumns(Attributes::DbFields<DeviceRequestModel>& fields) {
//       BaseModel::RegisterColumns(fields);
//       fields.Field("device_id", &DeviceRequestModel::DeviceId)
//             .Field("request_id", &DeviceRequestModel::RequestId);
//   }
//
// Field types: bool, integers, floating point, std::string, platform::db::DateTime and
// std::optional of these (NULL is nullopt; for the others NULL reads as the type's default).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace OrvexStudio::Vexa::Core::Attributes {

class DbFieldAttribute {
public:
    explicit DbFieldAttribute(std::string fieldName) : _fieldName(std::move(fieldName)) {}
    // The column that holds the field.
    const std::string& FieldName() const { return _fieldName; }

private:
    std::string _fieldName;
};

namespace detail {

// Conversions between database values and field types; From gives false with a reason
// when the value does not fit.
bool FromValue(const platform::db::Value& v, bool& out, std::string& why);
bool FromValue(const platform::db::Value& v, std::int64_t& out, std::string& why);
bool FromValue(const platform::db::Value& v, double& out, std::string& why);
bool FromValue(const platform::db::Value& v, std::string& out, std::string& why);
bool FromValue(const platform::db::Value& v, platform::db::DateTime& out, std::string& why);

template <typename F>
struct Codec {
    static platform::db::Value To(const F& f) {
        if constexpr (std::is_same_v<F, bool>) return std::int64_t{f ? 1 : 0};
        else if constexpr (std::is_integral_v<F>) return static_cast<std::int64_t>(f);
        else if constexpr (std::is_floating_point_v<F>) return static_cast<double>(f);
        else return f;  // std::string, DateTime
    }
    static bool From(const platform::db::Value& v, F& f, std::string& why) {
        if (platform::db::IsNull(v)) {
            f = F{};
            return true;
        }
        if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::string> ||
                      std::is_same_v<F, platform::db::DateTime>) {
            return FromValue(v, f, why);
        } else if constexpr (std::is_integral_v<F>) {
            std::int64_t wide = 0;
            if (!FromValue(v, wide, why)) return false;
            if (!std::in_range<F>(wide)) {
                why = "the number does not fit the field";
                return false;
            }
            f = static_cast<F>(wide);
            return true;
        } else {
            static_assert(std::is_floating_point_v<F>, "unsupported column field type");
            double wide = 0;
            if (!FromValue(v, wide, why)) return false;
            f = static_cast<F>(wide);
            return true;
        }
    }
};

template <typename F>
struct Codec<std::optional<F>> {
    static platform::db::Value To(const std::optional<F>& f) { return f ? Codec<F>::To(*f) : platform::db::Value(); }
    static bool From(const platform::db::Value& v, std::optional<F>& f, std::string& why) {
        if (platform::db::IsNull(v)) {
            f.reset();
            return true;
        }
        F inner{};
        if (!Codec<F>::From(v, inner, why)) return false;
        f = std::move(inner);
        return true;
    }
};

}  // namespace detail

template <typename T>
class DbFields {
public:
    struct Column {
        DbFieldAttribute attribute;
        std::function<platform::db::Value(const T&)> get;
        std::function<bool(T&, const platform::db::Value&, std::string& why)> set;
    };

    // A field of T or of one of its bases, held in column fieldName.
    template <typename F, typename C>
    DbFields& Field(std::string fieldName, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the model or a base of it");
        _columns.push_back(Column{DbFieldAttribute(std::move(fieldName)),
                                  [member](const T& model) { return detail::Codec<F>::To(model.*member); },
                                  [member](T& model, const platform::db::Value& v, std::string& why) {
                                      return detail::Codec<F>::From(v, model.*member, why);
                                  }});
        return *this;
    }

    // In registration order.
    const std::vector<Column>& columns() const { return _columns; }

    // T's columns, registered once through T::RegisterColumns.
    static const DbFields& Of() {
        static const DbFields fields = [] {
            DbFields f;
            T::RegisterColumns(f);
            return f;
        }();
        return fields;
    }

private:
    std::vector<Column> _columns;
};

}  // namespace OrvexStudio::Vexa::Core::Attributes
