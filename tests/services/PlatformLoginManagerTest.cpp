/*
 * Drives PlatformLoginManager through chosen platform answers and checks when the player is let
 * in. A test picks the login outcome and compliance code, calls Login with a callback and then
 * steps the engine, because results arrive in later frames and not inside the call. A successful
 * login starts the compliance check, and only code 500 from that check runs the callback;
 * cancelling or failing ends the attempt before it. The results are read from callback counters,
 * GamePlatform's own counters, the engine log and the profile file in the data folder.
 */
#include "services/PlatformLoginManager.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/sdk/GamePlatform.h"
#include "support/MainRoadEngine.h"

using platform::sdk::GamePlatform;
using platform::sdk::LoginStatus;
using script::Manager::PlatformLoginManager;

namespace {

bool Logged(const std::string& fragment) { return engine::Log::Contains(fragment); }

struct Outcome {
    const char* name;
    LoginStatus login;
    // Set in each row, even where the login ends before the compliance check. The cancelled and
    // failed rows use 500, so their zero entries show that a passing code does not help without a
    // login.
    int code;
    int entered;              // times the callback ran
    int complianceStarts;
    const char* logLine;
};

class LoginOutcomes : public ::testing::TestWithParam<Outcome> {};

// Each row runs on a fresh engine. Log line, compliance starts and callback count are checked
// together, so a refusal for the wrong reason also fails.
TEST_P(LoginOutcomes, OnlyCode500LetsThePlayerIn) {
    const Outcome& o = GetParam();
    testing_support::MainRoadEngine eng;
    GamePlatform::SetLoginOutcome(o.login, "network down");
    GamePlatform::SetComplianceCode(o.code);
    int entered = 0;
    PlatformLoginManager::GetInstance()->Login([&] { ++entered; });
    EXPECT_EQ(entered, 0) << "nothing may run inside Login";
    // Two seconds leave time for both answers in turn: first the login, then the compliance code
    // it leads to.
    eng->Step(2);
    EXPECT_EQ(entered, o.entered);
    EXPECT_EQ(GamePlatform::complianceStarts(), o.complianceStarts);
    EXPECT_TRUE(Logged(o.logLine)) << o.logLine;
    // Checked in both directions: the line that lets the player in must be logged when the
    // callback ran and must be absent when it did not.
    EXPECT_EQ(Logged("防沉迷验证通过，允许玩家进入游戏"), o.entered > 0);
}

// The last argument names each instance after its row, so a failure reads as "refused" or
// "cancelled" instead of an index. gtest requires these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    All, LoginOutcomes,
    ::testing::Values(Outcome{"passed", LoginStatus::Ok, 500, 1, 1, "收到防沉迷状态更新！Code: 500, Msg: "},
                      Outcome{"refused", LoginStatus::Ok, 1030, 0, 1, "收到防沉迷状态更新！Code: 1030, Msg: "},
                      Outcome{"cancelled", LoginStatus::Cancelled, 500, 0, 0, "用户取消登录"},
                      Outcome{"failed", LoginStatus::Failed, 500, 0, 0, "登录失败，出现异常：network down"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformLogin, EachPressEntersOnceAndTheLatestCallbackRuns) {
    testing_support::MainRoadEngine eng;
    auto* m = PlatformLoginManager::GetInstance();
    int first = 0, second = 0;
    m->Login([&] { ++first; });
    eng->Step(2);
    EXPECT_EQ(first, 1);
    // A second press: one result, once, to the callback of that press.
    m->Login([&] { ++second; });
    eng->Step(2);
    // The first callback must not run again. Login replaces the stored callback, so keeping the
    // old one in a list would make this 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Each press goes through the compliance check anew; an earlier pass is not reused.
    EXPECT_EQ(GamePlatform::complianceStarts(), 2);
}

TEST(PlatformLogin, CancelledThenPressedAgainStartsAFreshLogin) {
    testing_support::MainRoadEngine eng;
    auto* m = PlatformLoginManager::GetInstance();
    int entered = 0;
    GamePlatform::SetLoginOutcome(LoginStatus::Cancelled);
    m->Login([&] { ++entered; });
    eng->Step(1);
    GamePlatform::SetLoginOutcome(LoginStatus::Ok);
    m->Login([&] { ++entered; });
    eng->Step(2);
    // Both presses add to the same counter, so 1 means the callback of the cancelled press was
    // dropped and did not run along with the second.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(GamePlatform::loginCalls(), 2);
}

TEST(PlatformLogin, StoresTheAccountButNeverLogsItsIds) {
    testing_support::MainRoadEngine eng;
    auto* m = PlatformLoginManager::GetInstance();
    m->Login([] {});
    eng->Step(2);
    std::ifstream in(eng.data() + "/platform_profile.json");
    ASSERT_TRUE(in) << "the local profile is kept in the data folder";
    auto j = nlohmann::json::parse(in);
    // The ids are read from the file and not from the manager, so the comparison below ties what
    // was stored to what the manager exposes.
    const std::string openId = j.at("openId"), unionId = j.at("unionId");
    EXPECT_EQ(m->userOpenId, openId);
    EXPECT_FALSE(m->userAccessToken.token.empty());
    // Goes through the complete log history, since an id or token in a single line would be enough
    // to break the rule.
    for (const auto& line : engine::Log::History()) {
        EXPECT_EQ(line.find(openId), std::string::npos) << line;
        EXPECT_EQ(line.find(unionId), std::string::npos) << line;
        EXPECT_EQ(line.find(m->userAccessToken.token), std::string::npos) << line;
    }
    EXPECT_TRUE(Logged("登录成功"));
}

TEST(PlatformLogin, TheLocalProfileSurvivesARestart) {
    std::string first;
    testing_support::MainRoadEngine eng;
    PlatformLoginManager::GetInstance()->Login([] {});
    eng->Step(1);
    first = PlatformLoginManager::instance->userOpenId;
    // A second manager of a later run on the same folder finds the same player.
    GamePlatform::Reset();
    // Only the platform layer starts again; the engine, its data folder and the manager object
    // stay. The client id must not be empty, because without one the second login would fail.
    GamePlatform::Init({"id", "token"}, {});
    PlatformLoginManager::instance->Login([] {});
    eng->Step(1);
    EXPECT_EQ(PlatformLoginManager::instance->userOpenId, first);
}

TEST(PlatformLogin, SettingsGiveTheIdTheTokenAndTheStandInAnswers) {
    testing_support::MainRoadEngine eng("", [](engine::AppSettings& s) {
        // The outcome comes from the app settings here and not from SetLoginOutcome. A cancelled
        // login ends before the compliance check, so the code 1030 is not reached.
        s.platformLogin = "cancel";
        s.platformComplianceCode = "1030";
    });
    auto* m = PlatformLoginManager::GetInstance();
    EXPECT_EQ(m->myClientID.size(), 18u);
    EXPECT_EQ(m->myClientToken.size(), 40u);
    EXPECT_TRUE(GamePlatform::initialized());
    EXPECT_TRUE(GamePlatform::complianceOptions().enableSwitchAccount);
    EXPECT_FALSE(GamePlatform::complianceOptions().enableAgeRange);
    m->Login([] {});
    eng->Step(1);
    EXPECT_TRUE(Logged("用户取消登录"));
}

TEST(PlatformLogin, WithoutClientIdEveryLoginFails) {
    testing_support::MainRoadEngine eng("", [](engine::AppSettings& s) { s.platformClientId.clear(); });
    int entered = 0;
    PlatformLoginManager::GetInstance()->Login([&] { ++entered; });
    eng->Step(2);
    EXPECT_EQ(entered, 0);
    // Only the prefix is compared, so the wording of the error after the colon is free to change.
    EXPECT_TRUE(Logged("登录失败，出现异常："));
}

TEST(PlatformLogin, ASecondManagerRemovesItself) {
    testing_support::MainRoadEngine eng;
    auto* first = PlatformLoginManager::GetInstance();
    auto* obj = engine::Object::Create("another");
    obj->AddComponent<PlatformLoginManager>();
    eng->Step(0.1f);
    EXPECT_EQ(PlatformLoginManager::instance.lock(), first);
    // The duplicate takes its whole object with it, not just its component, and the instance
    // pointer above still leads to the first manager.
    EXPECT_EQ(engine::Object::Find("another"), nullptr);
}

}  // namespace
