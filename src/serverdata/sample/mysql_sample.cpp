#include "serverdata/sample/mysql_sample.h"

#include "platform/config/build_settings.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/db/connection.h"
#include "platform/ui/text.h"

#include <cmath>
#include <cstdlib>

namespace Orvex::Lumiray {

namespace {

using platform::db::Command;

// Walks depth first, a parent before its children, and that order later decides the numbers in the
// record IDs. An invisible root is not collected itself, but its children still are. The pointers
// do not own the nodes.
void CollectTagged(platform::Node& node, std::vector<platform::Node*>& out) {
    if (!node.isInvisibleRoot() && node.CompareTag("Savable")) out.push_back(&node);
    for (const auto& child : node.children()) CollectTagged(*child, out);
}

// Accepts a number in whichever form the column delivers it. Text goes through strtof, which reads
// the leading number, so "1.5" gives 1.5 and text without a number gives 0, as does a value of
// another kind such as NULL.
float FloatOf(const platform::db::Value& v) {
    if (auto* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&v)) return std::strtof(s->c_str(), nullptr);
    return 0;
}

// A key column read as a whole number: the integer itself, or the digits of its text form.
std::int64_t IntegerOf(const platform::db::Value& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto* s = std::get_if<std::string>(&v)) return std::strtoll(s->c_str(), nullptr, 10);
    if (auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(std::llround(*d));
    return 0;
}

// A double is written with six decimals, so 1.5 becomes "1.500000"; a value of another kind gives
// empty text.
std::string TextOf(const platform::db::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return {};
}

// Six significant digits without trailing zeros, so 690 is logged as "690"; the log may therefore
// show less than the record holds.
std::string FloatText(float f) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(f));
    return buffer;
}

}  // namespace

MySQLCS::MySQLCS() {
    const char* fromEnvironment = std::getenv("LUMIRAY_MYSQL_SAMPLE_CONNECTION");
    // A variable that is set but empty counts as not set, and the build setting is used.
    constr = fromEnvironment && *fromEnvironment ? fromEnvironment : platform::BuildSettings::String("sample.connectionString");
}

// Defined here because the header only declares Connection, and the unique_ptr needs the full type
// to delete it.
MySQLCS::~MySQLCS() = default;

// Tells whether a connection object is held; the server is not asked.
std::string MySQLCS::ConnectionState() const { return con ? "Open" : "Closed"; }

void MySQLCS::Status(const std::string& text) {
    if (statusText) statusText->SetText(text);
}

// Reuses a held connection. On failure con stays null and the reason is logged, so callers can
// simply return. constr is parsed anew at each real opening, so a changed string takes effect
// then.
bool MySQLCS::Open() {
    if (con) return true;
    std::string why;
    auto settings = platform::db::ConnectionSettings::Parse(constr, &why);
    if (!settings) {
        platform::Log::Info("MySQL sample: " + why);
        return false;
    }
    platform::db::Error error;
    con = platform::db::Connection::Open(*settings, &error);
    if (!con) platform::Log::Info(error.message + " (" + std::to_string(error.number) + ")");
    return con != nullptr;
}

void MySQLCS::Close() { con.reset(); }

// The connection stays open after this; the first operation uses it and then closes it.
void MySQLCS::OnCreate() {
    if (Open()) platform::Log::Info("Connection State: " + ConnectionState());
}

void MySQLCS::OnAppQuit() {
    platform::Log::Info("killing con");
    Close();
}

// The flag turns a call made during a running save into a no-op. The delete has to come first, or
// the rows of the previous save would stay beside the new ones. DeleteEntries closes the
// connection, and InsertEntries opens another.
void MySQLCS::OnSaveButton() {
    if (saving) return;
    saving = true;
    DeleteEntries();
    InsertEntries();
    saving = false;
}

void MySQLCS::OnLoadButton() {
    if (loading) return;
    loading = true;
    ReadEntries();
    // Logs what ReadEntries has just left in the list, which is nothing after a failed read.
    LogGameItems();
    loading = false;
}

// Rebuilds both lists from the scene as it is now. Without an engine they end up empty.
void MySQLCS::prepData() {
    bodies.clear();
    _GameItems.clear();
    if (engine()) CollectTagged(engine()->sceneRoot(), bodies);
    const std::string level = engine() ? engine()->sceneName() : "";
    int number = 0;
    for (platform::Node* body : bodies) {
        data d;
        d.UID = 0;
        // The instance number: the object's place among the tagged objects of this save.
        d.ID = body->name() + "_" + std::to_string(++number);
        d.Name = body->name();
        d.levelname = level;
        d.objectType = body->name();
        // "Star(Clone)" becomes "Star": seven characters go, the length of the suffix. Name keeps
        // the full text.
        if (auto at = d.objectType.find("(Clone)"); at != std::string::npos) d.objectType.erase(at, 7);
        const platform::Vec3 p = body->position();
        d.posx = p.x;
        d.posy = p.y;
        d.posz = p.z;
        // A turn about the screen's normal: the quaternion (0, 0, sin(a/2), cos(a/2)).
        const float half = body->lossyRotation() * 3.14159265f / 360.f;
        // Dividing by 360 converts degrees to radians and halves the angle in one step: 15 degrees
        // gives about 0.1309, whose sine is about 0.1305. tranx and trany keep their 0.
        d.tranz = std::sin(half);
        _GameItems.push_back(std::move(d));
    }
    platform::Log::Info("Items in collection: " + std::to_string(_GameItems.size()));
}

void MySQLCS::DeleteEntries() {
    if (!Open()) return;
    platform::db::Error error;
    if (!con->Execute(Command("DELETE FROM " + Command::QuoteIdentifier(tableName) + " WHERE `UID` <> 0"), &error))
        platform::Log::Info(error.message + " (" + std::to_string(error.number) + ")");
    Close();
}

void MySQLCS::InsertEntries() {
    // Runs before the connection is tried, so the list reflects the scene even when nothing can be
    // written.
    prepData();
    if (!Open()) return;
    // UID is not among the columns, so the table has to supply it.
    const std::string text = "INSERT INTO " + Command::QuoteIdentifier(tableName) +
                             " (`ID`, `Name`, `levelname`, `objectType`, `posx`, `posy`, `posz`, `tranx`, `trany`, `tranz`)"
                             " VALUES (?ID, ?Name, ?levelname, ?objectType, ?posx, ?posy, ?posz, ?tranx, ?trany, ?tranz)";
    // Counts the rows that went in. If the third of four fails, the loop stops and the status says
    // 2.
    int saved = 0;
    for (const auto& d : _GameItems) {
        Command cmd(text);
        cmd.Set("?ID", d.ID).Set("?Name", d.Name).Set("?levelname", d.levelname).Set("?objectType", d.objectType);
        cmd.Set("?posx", double{d.posx}).Set("?posy", double{d.posy}).Set("?posz", double{d.posz});
        cmd.Set("?tranx", double{d.tranx}).Set("?trany", double{d.trany}).Set("?tranz", double{d.tranz});
        platform::db::Error error;
        if (!con->Execute(cmd, &error)) {
            platform::Log::Info(error.message + " (" + std::to_string(error.number) + ")");
            break;
        }
        ++saved;
    }
    Close();
    Status("Tersimpan: " + std::to_string(saved) + " objek");
}

void MySQLCS::UpdateEntries() {
    prepData();
    if (!Open()) return;
    const std::string text = "UPDATE " + Command::QuoteIdentifier(tableName) +
                             " SET `ID` = ?ID, `Name` = ?Name, `levelname` = ?levelname, `objectType` = ?objectType,"
                             " `posx` = ?posx, `posy` = ?posy, `posz` = ?posz, `tranx` = ?tranx, `trany` = ?trany,"
                             " `tranz` = ?tranz WHERE `UID` = ?UID";
    for (const auto& d : _GameItems) {
        Command cmd(text);
        cmd.Set("?ID", d.ID).Set("?Name", d.Name).Set("?levelname", d.levelname).Set("?objectType", d.objectType);
        cmd.Set("?posx", double{d.posx}).Set("?posy", double{d.posy}).Set("?posz", double{d.posz});
        cmd.Set("?tranx", double{d.tranx}).Set("?trany", double{d.trany}).Set("?tranz", double{d.tranz});
        cmd.Set("?UID", d.UID);
        platform::db::Error error;
        if (!con->Execute(cmd, &error)) {
            platform::Log::Info(error.message + " (" + std::to_string(error.number) + ")");
            break;
        }
    }
    Close();
}

void MySQLCS::ReadEntries() {
    _GameItems.clear();
    if (!Open()) return;
    platform::db::Error error;
    auto rows = con->Query(Command("SELECT * FROM " + Command::QuoteIdentifier(viewName)), &error);
    if (!rows) {
        platform::Log::Info(error.message + " (" + std::to_string(error.number) + ")");
        Close();
        return;
    }
    auto column = [&](const char* name) { return rows->ColumnIndex(name); };
    const int uid = column("UID"), id = column("ID"), name = column("Name"), level = column("levelname"),
              type = column("objectType"), px = column("posx"), py = column("posy"), pz = column("posz"),
              tx = column("tranx"), ty = column("trany"), tz = column("tranz");
    auto at = [](const std::vector<platform::db::Value>& row, int i) -> const platform::db::Value& {
        static const platform::db::Value none;
        return i < 0 ? none : row[static_cast<std::size_t>(i)];
    };
    for (const auto& row : rows->rows) {
        data d;
        d.UID = IntegerOf(at(row, uid));
        d.ID = TextOf(at(row, id));
        d.Name = TextOf(at(row, name));
        d.levelname = TextOf(at(row, level));
        d.objectType = TextOf(at(row, type));
        d.posx = FloatOf(at(row, px));
        d.posy = FloatOf(at(row, py));
        d.posz = FloatOf(at(row, pz));
        d.tranx = FloatOf(at(row, tx));
        d.trany = FloatOf(at(row, ty));
        d.tranz = FloatOf(at(row, tz));
        _GameItems.push_back(std::move(d));
    }
    Close();
    Status("Dimuat: " + std::to_string(_GameItems.size()) + " objek");
}

void MySQLCS::LogGameItems() {
    for (const auto& d : _GameItems) {
        platform::Log::Info("UID: " + std::to_string(d.UID));
        platform::Log::Info("ID: " + d.ID);
        platform::Log::Info("levelname: " + d.levelname);
        platform::Log::Info("Name: " + d.Name);
        platform::Log::Info("objectType: " + d.objectType);
        platform::Log::Info("posx: " + FloatText(d.posx));
        platform::Log::Info("posy: " + FloatText(d.posy));
        platform::Log::Info("posz: " + FloatText(d.posz));
        platform::Log::Info("tranx: " + FloatText(d.tranx));
        platform::Log::Info("trany: " + FloatText(d.trany));
        platform::Log::Info("tranz: " + FloatText(d.tranz));
    }
}

void MySQLCS::Register(platform::TypeRegistry& r) {
    r.Type<MySQLCS>("MySQLCS")
        .Field("constr", &MySQLCS::constr)
        .Field("tableName", &MySQLCS::tableName)
        .Field("viewName", &MySQLCS::viewName)
        .Field("statusText", &MySQLCS::statusText)
        .Operation("OnSaveButton", &MySQLCS::OnSaveButton)
        .Operation("OnLoadButton", &MySQLCS::OnLoadButton)
        .Operation("InsertEntries", &MySQLCS::InsertEntries)
        .Operation("UpdateEntries", &MySQLCS::UpdateEntries)
        .Operation("DeleteEntries", &MySQLCS::DeleteEntries)
        .Operation("ReadEntries", &MySQLCS::ReadEntries)
        .Operation("LogGameItems", &MySQLCS::LogGameItems);
}

}  // namespace Orvex::Lumiray
