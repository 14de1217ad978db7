// The repository's query texts. Find's parameter is a JSON object (insertion order kept)
// with these optional keys:
//   "select"          list of column names                  (else *)
//   "where"           {column: value}  `c` = @c_N            joined by AND
//   "where_greater"   {column: value}  `c` >= @c_N           joined by AND
//   "where_less"      {column: value}  `c` <= @c_N           joined by AND
//   "where_or"        {column: value}  (`c` = @c_N OR …)     one group
//   "where_in"        {"field": column, "array": [values]}   `c` IN (@c_N, …); [] matches nothing
//   "order" / "order_by"  {column: "ASC" | "DESC"}            ORDER BY `c` ASC, …
//   "random" / "rand" true / "true"                          ORDER BY RAND(), replacing the ordering
//   "limit", "offset" integers                               LIMIT n / OFFSET m when at least 1
//   "lock_flag" / "lock_share_flag"  true / "true"           FOR UPDATE / LOCK IN SHARE MODE (not both)
// N counts the entries of where, where_greater, where_less and where_or in that order from
// 0 across the query; the where_in values continue the count. Every table and column is a
// quoted identifier, every value a bound parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/db/command.h"

namespace OrvexStudio::Vexa::Core::Repository {

using FindParam = nlohmann::ordered_json;

// nullopt with error set when a key holds a value of the wrong shape (a where group that is
// not an object, a where_in without "field" or "array", a limit that is not a whole number,
// a flag that is neither true nor false, a value that is an object or a list).
std::optional<platform::db::Command> BuildFindCommand(std::string_view tableName, const FindParam& param,
                                                      std::string* error = nullptr);

// "LIMIT n", "LIMIT n OFFSET m", or for an offset alone "LIMIT 18446744073709551615 OFFSET m"
// (MySQL has no OFFSET without LIMIT); empty when neither is at least 1.
std::string LimitText(std::int64_t limit, std::int64_t offset);

}  // namespace OrvexStudio::Vexa::Core::Repository
