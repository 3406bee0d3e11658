#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/engine/App.h"
#include "support/TestEngine.h"

using engine::App;
using engine::AppSettings;

// An option given on the command line wins over settings.json, also when it
// equals the built-in default; one not given leaves settings.json's value.
TEST(AppSettings, GivenOptionsWinOverTheSettingsFile) {
    const std::string content = testing_support::MakeTempDir("settings");
    testing_support::WriteFile(content + "/settings.json",
                               R"({"productName": "Other", "deviceModel": "Tablet", "appVersion": "2.0"})");
    AppSettings given = App::NoOverrides();
    given.productName = AppSettings{}.productName;
    given.deviceModel = AppSettings{}.deviceModel;
    given.appVersion = AppSettings{}.appVersion;
    AppSettings s = App::LoadSettings(content, given);
    EXPECT_EQ(s.productName, AppSettings{}.productName);
    EXPECT_EQ(s.deviceModel, AppSettings{}.deviceModel);
    EXPECT_EQ(s.appVersion, AppSettings{}.appVersion);

    s = App::LoadSettings(content, App::NoOverrides());
    EXPECT_EQ(s.productName, "Other");
    EXPECT_EQ(s.deviceModel, "Tablet");
    EXPECT_EQ(s.appVersion, "2.0");
    EXPECT_EQ(s.packageId, AppSettings{}.packageId);  // in neither: the default
}

// A malformed number is a usage error (status 2), not an abort.
TEST(CommandLine, ABadNumberOfSecondsIsAUsageError) {
    const char* game = std::getenv("GAME_BINARY");
    if (!game) GTEST_SKIP() << "GAME_BINARY is not set";
    const std::string data = testing_support::MakeTempDir("cli");
    for (const char* bad : {"abc", "1x", "-1", ""}) {
        const std::string cmd = std::string(game) + " --headless --data " + data + " --seconds '" + bad + "' >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << bad;
        EXPECT_EQ(WEXITSTATUS(status), 2) << bad;
    }
}

// The debug aids stay off unless the settings or the command line ask for them.
TEST(AppSettings, DebugAidsOnlyWhenTheSettingsOrTheCommandLineSayTrue) {
    const std::string content = testing_support::MakeTempDir("settings_debug");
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
        testing_support::WriteFile(content + "/settings.json", c.settings);
        AppSettings given = App::NoOverrides();
        given.debugAids = c.commandLine;
        EXPECT_EQ(App::LoadSettings(content, given).debugAids, c.want) << c.settings << " / " << c.commandLine;
    }
}
