// BaseRepository<T>: create, read, update and delete of one model type in one table, and a
// query builder driven by a dictionary of filter keys (see find_query.h). The columns are
// the ones T registers (db_field_attribute.h). Failures give the operation's failure result
// (none, false or an empty list) after one line on standard output; nothing throws. A
// repository and its connection belong to one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "serverdata/base_model.h"
#include "serverdata/find_query.h"
#include "serverdata/repository_core.h"

namespace OrvexStudio::Vexa::Core::Repository {

template <typename T>
class BaseRepository : public RepositoryCore {
    static_assert(std::is_base_of_v<Models::BaseModel, T>, "a repository stores models");
    static_assert(std::is_default_constructible_v<T>, "rows are read into default-constructed models");

public:
    explicit BaseRepository(std::string tableName) : RepositoryCore(std::move(tableName)) {}

    std::optional<T> Get(std::int64_t id);
    std::vector<T> GetAll() { return GetAll(0, -1); }
    std::vector<T> GetAll(int offset) { return GetAll(offset, -1); }
    // LIMIT when limit > 0, OFFSET when offset > 0; in the table's order.
    std::vector<T> GetAll(int offset, int limit);

    std::vector<T> Find(const FindParam& param);
    // Sets "limit" in param to 1 (replacing the caller's limit) and gives Find's first row.
    std::optional<T> FindOne(FindParam& param);
    std::optional<T> FindOne(FindParam&& param) { return FindOne(param); }

    // Stores data as a new row (the database picks the id; CreateDate and UpdateDate become
    // now) and gives back &data with its Id set, or null.
    T* Insert(T& data);
    // Writes every column but "id" to the row data.Id (UpdateDate becomes now); true when the
    // row exists.
    bool Update(T& data);
    bool Delete(std::int64_t id);
    bool Delete(const T& data) { return Delete(data.Id); }

private:
    using Columns = Attributes::DbFields<T>;
    static constexpr const char* kSelectError = "Error select query: ";
    static constexpr const char* kFindError = "Error find query: ";

    // Every row of rows as a T; false after an error line when a value does not fit its field.
    bool Read(const platform::db::ResultSet& rows, std::vector<T>& out, std::string_view prefix);
};

template <typename T>
bool BaseRepository<T>::Read(const platform::db::ResultSet& rows, std::vector<T>& out, std::string_view prefix) {
    const auto& columns = Columns::Of().columns();
    std::vector<int> at;
    for (const auto& c : columns) at.push_back(rows.ColumnIndex(c.attribute.FieldName()));
    out.reserve(rows.rows.size());
    for (const auto& row : rows.rows) {
        T model;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (at[i] < 0) continue;  // not selected: the field keeps its default
            std::string why;
            if (!columns[i].set(model, row[static_cast<std::size_t>(at[i])], why)) {
                Report(prefix, {0, "cannot read column " + columns[i].attribute.FieldName() + ": " + why});
                out.clear();
                return false;
            }
        }
        out.push_back(std::move(model));
    }
    return true;
}

template <typename T>
std::optional<T> BaseRepository<T>::Get(std::int64_t id) {
    platform::db::Command command("SELECT * FROM " + QuotedTable() + " WHERE `id` = @id");
    command.Set("id", id);
    auto rows = Select(command, kSelectError);
    std::vector<T> models;
    if (!rows || !Read(*rows, models, kSelectError) || models.empty()) return std::nullopt;
    return std::move(models.front());
}

template <typename T>
std::vector<T> BaseRepository<T>::GetAll(int offset, int limit) {
    std::string text = "SELECT * FROM " + QuotedTable();
    if (const std::string l = LimitText(limit, offset); !l.empty()) text += " " + l;
    auto rows = Select(platform::db::Command(text), kSelectError);
    std::vector<T> models;
    if (rows) Read(*rows, models, kSelectError);
    return models;
}

template <typename T>
std::vector<T> BaseRepository<T>::Find(const FindParam& param) {
    std::vector<T> models;
    std::string why;
    auto command = BuildFindCommand(TableName, param, &why);
    if (!command) {
        Report(kFindError, {0, why});
        return models;
    }
    auto rows = Select(*command, kFindError);
    if (rows) Read(*rows, models, kFindError);
    return models;
}

template <typename T>
std::optional<T> BaseRepository<T>::FindOne(FindParam& param) {
    if (param.is_null()) param = FindParam::object();
    if (param.is_object()) param["limit"] = 1;  // anything else is refused by Find with its line
    auto models = Find(param);
    if (models.empty()) return std::nullopt;
    return std::move(models.front());
}

template <typename T>
T* BaseRepository<T>::Insert(T& data) {
    data.CreateDate = platform::db::DateTime::Now();
    data.UpdateDate = data.CreateDate;
    std::string names, markers;
    platform::db::Command command;
    for (const auto& c : Columns::Of().columns()) {
        const std::string& field = c.attribute.FieldName();
        const std::string marker = platform::db::Command::MarkerName(field);
        if (!names.empty()) {
            names += ", ";
            markers += ", ";
        }
        names += platform::db::Command::QuoteIdentifier(field);
        markers += "@" + marker;
        command.Set(marker, field == "id" ? platform::db::Value() : c.get(data));  // the database picks the id
    }
    command.SetText("INSERT INTO " + QuotedTable() + " (" + names + ") VALUES (" + markers + ")");
    auto result = Run(command, "Error insert query: ");
    if (!result || result->affectedRows != 1) return nullptr;
    data.Id = static_cast<std::int64_t>(result->lastInsertId);
    return &data;
}

template <typename T>
bool BaseRepository<T>::Update(T& data) {
    data.UpdateDate = platform::db::DateTime::Now();
    std::string set;
    platform::db::Command command;
    for (const auto& c : Columns::Of().columns()) {
        const std::string& field = c.attribute.FieldName();
        if (field == "id") continue;  // bound below as the row to change
        const std::string marker = platform::db::Command::MarkerName(field);
        command.Set(marker, c.get(data));
        if (!set.empty()) set += ", ";
        set += platform::db::Command::QuoteIdentifier(field) + "=@" + marker;
    }
    command.Set("id", data.Id);
    command.SetText("UPDATE " + QuotedTable() + " SET " + set + " WHERE `id` = @id");
    auto result = Run(command, "Error update query: ");
    return result && result->affectedRows == 1;
}

template <typename T>
bool BaseRepository<T>::Delete(std::int64_t id) {
    platform::db::Command command("DELETE FROM " + QuotedTable() + " WHERE `id` = @id");
    command.Set("id", id);
    auto result = Run(command, "Error delete query: ");
    return result && result->affectedRows == 1;
}

}  // namespace OrvexStudio::Vexa::Core::Repository
