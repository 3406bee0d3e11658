#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/App.h"

using engine::App;
using engine::AppSettings;

// The debug aids stay off unless the settings or the command line ask for them.
TEST(AppSettings, DebugAidsOnlyWhenTheSettingsOrTheCommandLineSayTrue) {
    const auto dir = std::filesystem::temp_directory_path() / "app_settings_debug_aids";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* settings;
        bool commandLine;
        bool want;
    } cases[] = {
        {R"({})", false, false},
        {R"({"debugAids": true})", false, true},
        {R"({"debugAids": false})", true, true},
        {R"({"debugAids": "yes"})", false, false},
        {R"(not json)", false, false},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "settings.json") << c.settings;
        AppSettings over;
        over.debugAids = c.commandLine;
        EXPECT_EQ(App::LoadSettings(dir.string(), over).debugAids, c.want) << c.settings << " / " << c.commandLine;
    }
    std::filesystem::remove_all(dir);
}
