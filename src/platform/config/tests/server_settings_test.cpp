// Server settings: read from their own file, never from the client's assets; values never logged.
#include "platform/config/server_settings.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

// Walks one process-wide settings source through a good, a broken and a missing file, then checks
// the log as a whole; the capture starts before the first SetFile so that no line is missed.
TEST(ServerSettings, ReadsItsFileAndReportsWhatIsMissingWithoutValues) {
    testing::TempFolder dir;
    testing::WriteBytes(dir / "settings.json", R"({"connectionString": "Server=db;Pwd=hunter2", "port": 5})");
    // The closing quote and brace are missing, so the parse fails with the password in the text
    // around the fault.
    testing::WriteBytes(dir / "broken.json", R"({"connectionString": "Server=db;Pwd=hunter2)");
    LogCapture log;
    ServerSettings::SetFile(dir / "settings.json");
    EXPECT_EQ(ServerSettings::String("connectionString"), "Server=db;Pwd=hunter2");
    EXPECT_EQ(ServerSettings::String("port", "x"), "x");
    EXPECT_EQ(ServerSettings::String("absent", "y"), "y");
    // The value is JSON, so a string carries its own quotes.
    ServerSettings::Override("connectionString", "\"Socket=/s\"");
    EXPECT_EQ(ServerSettings::String("connectionString"), "Socket=/s");
    ServerSettings::ClearOverrides();

    ServerSettings::SetFile(dir / "broken.json");
    EXPECT_EQ(ServerSettings::String("connectionString", "none"), "none");
    ServerSettings::SetFile(dir / "missing.json");
    EXPECT_EQ(ServerSettings::String("connectionString", "none"), "none");
    // Back to the default search, so later tests do not keep reading from this test's folder.
    ServerSettings::SetFile({});

    EXPECT_EQ(log.Count("port is not a string"), 1);
    EXPECT_EQ(log.Count("absent has no value"), 1);
    EXPECT_TRUE(log.Contains("broken.json: line 1"));
    EXPECT_TRUE(log.Contains("missing.json"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace platform
