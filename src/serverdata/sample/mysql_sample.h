// MySQLCS: a sample that stores the placement of the scene's objects tagged "Savable" in a
// MariaDB / MySQL table and reads it back through a view. Save deletes the old rows and
// inserts one per tagged object; Load reads the view and logs every record. The connection
// string is a setting (build setting sample.connectionString, or LUMIRAY_MYSQL_SAMPLE_CONNECTION
// in the environment); every value travels as a bound parameter.
#pragma once

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Node;
class Text;
class TypeRegistry;
namespace db {
class Connection;
}
}  // namespace platform

namespace Orvex::Lumiray {

class MySQLCS : public platform::Component {
public:
    struct data {
        std::int64_t UID = 0;  // the row key, read whole (a float would round keys past 2^24)
        std::string ID, Name, levelname, objectType;
        float posx = 0, posy = 0, posz = 0;
        float tranx = 0, trany = 0, tranz = 0;  // the rotation quaternion's x, y, z
    };

    MySQLCS();
    ~MySQLCS() override;

    std::string constr;                               // Server=…;Database=…;User ID=…;Password=…;Pooling=true
    std::string tableName = "savable_objects";
    std::string viewName = "savable_objects_view";
    platform::Handle<platform::Text> statusText;      // says what the last button did

    // The two buttons.
    void OnSaveButton();
    void OnLoadButton();

    void InsertEntries();
    void UpdateEntries();
    void DeleteEntries();
    void ReadEntries();
    void LogGameItems();
    void prepData();

    const std::vector<data>& gameItems() const { return _GameItems; }
    // "Open" or "Closed".
    std::string ConnectionState() const;

    void OnCreate() override;
    void OnAppQuit() override;

    static void Register(platform::TypeRegistry& r);

private:
    bool Open();
    void Close();
    void Status(const std::string& text);

    std::unique_ptr<platform::db::Connection> con;
    std::vector<platform::Node*> bodies;
    std::vector<data> _GameItems;
    bool saving = false;
    bool loading = false;
};

}  // namespace Orvex::Lumiray
