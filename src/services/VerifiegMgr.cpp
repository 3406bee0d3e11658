/*
 * Drives the real-name pages and the evening play window for minors. VerifiegStar without
 * arguments opens the input page or, once a success is stored, goes straight to VerifiegEnd. A
 * commit runs from OnClickVerifyNumber through the two-argument VerifiegStar to Post, whose
 * outcome reaches VerifiegHandle or RequestFailed. A success stores the birth date and a finished
 * flag in Prefs; VerifiegEnd lets adults through and puts others under a check that repeats every
 * minute. requestId_ and timeOutRoutine_ hold the running request and the pending check, with 0
 * meaning none.
 */
#include "services/VerifiegMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

#include "core/PrefKeys.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "services/CertificationCheckIDCard.h"
#include "services/LocalClock.h"
#include "services/ServiceSettings.h"

ENGINE_COMPONENT(VerifiegMgr, "VerifiegMgr");

using engine::Log;
using engine::Object;
using engine::Prefs;

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { VerifiegMgr::incetence.reset(); });
    return true;
}();

std::string BirthText(int y, int m, int d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
    return buf;
}

// Reads back what BirthText wrote: "20080305" gives 2008, 3 and 5. The length and digit test comes
// first because stoi throws on text without digits. The outputs may already be written when
// ValidDate makes the result false.
bool ParseBirthText(const std::string& s, int& y, int& m, int& d) {
    if (s.size() != 8 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    y = std::stoi(s.substr(0, 4));
    m = std::stoi(s.substr(4, 2));
    d = std::stoi(s.substr(6, 2));
    return CertificationCheckIDCard::ValidDate(y, m, d);
}
}  // namespace

// ------------------------------------------------------------------ records

std::string VerifiegDataUrl::ToJson() const {
    // ordered_json keeps the members in the order they are added. The replace handler puts a
    // replacement character where a typed name holds invalid UTF-8; the default handler would
    // throw.
    nlohmann::ordered_json j;
    j["appKey"] = appKey;
    j["userId"] = userId;
    j["ai"] = ai;
    j["idNum"] = idNum;
    j["name"] = name;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool VerifiegResult::FromJson(const std::string& text, VerifiegResult& out) {
    out = VerifiegResult{};
    // With exceptions turned off, broken JSON comes back as a discarded value. out was cleared
    // first, so a false return never leaves an earlier reply's code in it.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    auto get = [&](const char* k, std::string& v) {
        if (!j.contains(k)) return;
        // Integers are accepted as well as strings, so a code of 1 and a code of "1" both match
        // the "1" that VerifiegHandle looks for. Other types leave the field empty.
        if (j[k].is_string()) v = j[k].get<std::string>();
        else if (j[k].is_number_integer()) v = std::to_string(j[k].get<long long>());
    };
    get("code", out.code);
    get("msg", out.msg);
    get("data", out.data);
    return true;
}

// ------------------------------------------------------------------ lifecycle

void VerifiegMgr::Read(engine::Fields& f) {
    f.Get("dates_holiDay", dates_holiDay);
    f.Get("dates_not_holiDay", dates_not_holiDay);
    auto ref = [&](const char* key, engine::Ref<Object>& out) { f.GetRef(key, out); };
    ref("Verified_Input", Verified_Input);
    ref("Verified_Error", Verified_Error);
    ref("Verified_Success", Verified_Success);
    ref("Verified_TimeOut", Verified_TimeOut);
    ref("ErrorMes", ErrorMes);
    f.GetComponentRef("inputField_name", inputField_name);
    f.GetComponentRef("inputField_number", inputField_number);
}

void VerifiegMgr::Awake() {
    incetence = this;
    const auto& s = services::ServiceSettings::Get();
    // Without a host the url stays empty, and Post then refuses it in its https test instead of
    // requesting a bare path.
    url = s.verifyHost.empty() ? std::string() : s.verifyHost + kPath;
    appKey = s.verifyAppKey;
    // Pages and controls the template did not name are found by their names.
    auto page = [&](engine::Ref<Object>& r, const char* name) {
        if (!r) r = object()->FindChild(name);
    };
    page(Verified_Input, "Verified_Input");
    page(Verified_Error, "Verified_Error");
    page(Verified_Success, "Verified_Success");
    page(Verified_TimeOut, "Verified_TimeOut");
    page(ErrorMes, "ErrorMes");
    auto bind = [&](const char* path, auto fn) -> ui::Button* {
        Object* o = object()->FindChild(path);
        ui::Button* b = o ? o->GetComponent<ui::Button>() : nullptr;
        if (!b) {
            Log::Info(std::string("实名认证界面缺少按钮: ") + path);
            return nullptr;
        }
        b->onClick().AddListener(engine::Owned(this, fn));
        return b;
    };
    bind("Verified_Input/Quit", [this] { OnclickQuit(); });
    bind("Verified_TimeOut/Quit", [this] { OnclickQuit(); });
    commit_verifiegMes = bind("Verified_Input/Commit", [this] { OnClickVerifyNumber(); });
}

void VerifiegMgr::Start() {
    if (!object()->parent()) Object::KeepAcrossScenes(object());
}

void VerifiegMgr::OnDestroy() {
    if (requestId_) platform::net::HttpClient::Cancel(requestId_);
    requestId_ = 0;
}

void VerifiegMgr::Update() {
    if (toastAlpha_ <= 0) return;
    Object* toast = ErrorMes.lock();
    if (!toast) {
        toastAlpha_ = 0;
        return;
    }
    // The toast loses half a unit of alpha per second from 1, so it lasts about two seconds. At
    // zero it is switched off, and the first test in Update skips the work until the next
    // ShowErrorMes.
    toastAlpha_ -= 0.5f * engine::Time::deltaTime();
    if (toastAlpha_ <= 0) {
        toastAlpha_ = 0;
        toast->SetActive(false);
    }
    if (auto* g = toast->GetComponent<ui::CanvasGroup>()) g->alpha = std::max(0.f, toastAlpha_);
}

// ------------------------------------------------------------------ flow

void VerifiegMgr::VerifiegStar() {
    if (Prefs::GetInt(PrefKeys::isFinish_Verifieg, 0) <= 0) ShowVerifiegUI(Verified_Input.lock());
    else VerifiegEnd();
}

void VerifiegMgr::OnClickVerifyNumber() {
    verifieg_name = inputField_name ? inputField_name->text() : std::string();
    verifieg_num = inputField_number ? inputField_number->text() : std::string();
    if (verifieg_name.empty() || verifieg_num.empty()) {
        ShowErrorMes("必须填写信息");
        return;
    }
    if (!CertificationCheckIDCard::IsIDCard(verifieg_num)) {
        ShowErrorMes("请填写正确信息");
        return;
    }
    // Stays disabled until an outcome arrives, so repeated presses do not send the same form
    // again. VerifiegHandle and RequestFailed both switch it back on.
    if (ui::Button* b = commit_verifiegMes.lock()) b->SetInteractable(false);
    VerifiegStar(verifieg_name, verifieg_num);
}

void VerifiegMgr::VerifiegStar(const std::string& name, const std::string& num) {
    VerifiegDataUrl body;
    body.appKey = appKey;
    body.userId = userId;
    body.ai = RandomDigits(32);
    body.idNum = num;
    body.name = name;
    Post(body.ToJson());
}

void VerifiegMgr::Post(const std::string& json) {
    // A newer submission replaces the running one. The id is cleared before the https test so that
    // a refused address leaves no stale id behind.
    if (requestId_) platform::net::HttpClient::Cancel(requestId_);
    requestId_ = 0;
    // Names and ID numbers travel over HTTPS only.
    if (url.rfind("https://", 0) != 0) {
        RequestFailed("实名认证地址不是 https: " + url);
        return;
    }
    platform::net::Request r;
    r.method = "POST";
    r.url = url;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = json;
    r.noCache = false;
    r.maxReplyBytes = 64 * 1024;
    // The callback locks this reference instead of capturing a bare pointer, so a reply that comes
    // after the component is gone does nothing.
    engine::Ref<VerifiegMgr> self(this);
    requestId_ = platform::net::HttpClient::Send(std::move(r), [self](const platform::net::Response& resp) {
        VerifiegMgr* me = self.lock();
        if (!me) return;
        me->requestId_ = 0;
        if (resp.transportError()) {
            me->RequestFailed(resp.error);
            return;
        }
        // A reply that arrived is parsed whatever its HTTP status. An unreadable one leaves code
        // empty, which VerifiegHandle treats as a failed verification, not as a network error.
        VerifiegResult result;
        if (!VerifiegResult::FromJson(resp.body, result))
            Log::Error("实名认证回复无法解析 (" + std::to_string(resp.status) + ")");
        me->VerifiegHandle(result.code);
    });
}

void VerifiegMgr::RequestFailed(const std::string& error) {
    Log::Error(error);
    // Without this the player could only quit: let them try again.
    if (ui::Button* b = commit_verifiegMes.lock()) b->SetInteractable(true);
    ShowErrorMes("网络错误，请重试");
}

void VerifiegMgr::VerifiegHandle(const std::string& code) {
    if (ui::Button* b = commit_verifiegMes.lock()) b->SetInteractable(true);
    if (code == "1") {
        Log::Info("认证成功");
        int y = 0, m = 0, d = 0;
        // verifieg_num still holds the number from the last commit. StoredAdult works from the
        // birth date saved here, also in later runs when the number is no longer in memory.
        if (CertificationCheckIDCard::BirthDate(verifieg_num, y, m, d))
            Prefs::SetString(PrefKeys::verifieg_birth, BirthText(y, m, d));
        Prefs::SetInt(PrefKeys::isFinish_Verifieg, 1);
        ShowVerifiegUI(Verified_Input.lock());
        if (is18Check(verifieg_num)) ShowVerifiegUI(Verified_Success.lock());
        else VerifiegEnd();
    } else {
        Log::Info("认证失败");
        ShowVerifiegUI(Verified_Error.lock());
    }
}

// Answers from Prefs alone. The old number and name are deleted even when no birth date can be
// read from them. A missing or malformed birth text gives false, so such a player is held to the
// minors' hours.
bool VerifiegMgr::StoredAdult() {
    // An older install kept the number itself: keep only its birth date.
    if (Prefs::HasKey(PrefKeys::verifieg_num)) {
        int y = 0, m = 0, d = 0;
        if (CertificationCheckIDCard::BirthDate(Prefs::GetString(PrefKeys::verifieg_num, ""), y, m, d))
            Prefs::SetString(PrefKeys::verifieg_birth, BirthText(y, m, d));
        Prefs::DeleteKey(PrefKeys::verifieg_num);
        Prefs::DeleteKey(PrefKeys::verifieg_name);
    }
    int y = 0, m = 0, d = 0;
    if (!ParseBirthText(Prefs::GetString(PrefKeys::verifieg_birth, ""), y, m, d)) return false;
    return IsAdult(y, m, d, services::localClock::Now());
}

// Adults leave without a timer. For others an earlier check is stopped before TimeOutCheck starts
// a new chain, so that two chains do not run side by side.
void VerifiegMgr::VerifiegEnd() {
    if (StoredAdult()) return;
    if (!isCanGame()) {
        ShowVerifiegUI(Verified_TimeOut.lock());
        return;
    }
    if (timeOutRoutine_) StopRoutine(timeOutRoutine_);
    timeOutRoutine_ = 0;
    TimeOutCheck();
}

// Schedules itself again while the hour is 20 or 21. A check at 21:59:30 sets the next for about
// 22:00:30; that one finds hour 22, clears the id and shows the time-out page, so the page can
// come up to a minute after the window closes.
void VerifiegMgr::TimeOutCheck() {
    const int hour = services::localClock::Now().tm_hour;
    if (hour == 20 || hour == 21) {
        timeOutRoutine_ = After(60.f, [this] { TimeOutCheck(); });
        return;
    }
    timeOutRoutine_ = 0;
    ShowVerifiegUI(Verified_TimeOut.lock());
}

// Hides the four pages before showing one, so at most one of them is active; null hides them all.
// ErrorMes is not in the list, so a toast keeps fading across a page change.
void VerifiegMgr::ShowVerifiegUI(Object* page) {
    for (auto* p : {&Verified_Input, &Verified_Error, &Verified_Success, &Verified_TimeOut})
        if (Object* o = p->lock()) o->SetActive(false);
    if (page) page->SetActive(true);
}

void VerifiegMgr::ShowErrorMes(const std::string& msg) {
    Log::Info("信息错误" + msg);
    Object* toast = ErrorMes.lock();
    if (!toast) return;
    if (Object* t = toast->FindChild("Text"))
        if (auto* text = t->GetComponent<ui::Text>()) text->SetText(msg);
    toast->SetActive(true);
    toastAlpha_ = 1;
    if (auto* g = toast->GetComponent<ui::CanvasGroup>()) g->alpha = 1;
}

void VerifiegMgr::OnclickQuit() { engine::App::Quit(); }

// ------------------------------------------------------------------ rules

bool VerifiegMgr::IsAdult(int by, int bm, int bd, const std::tm& today) {
    // tm counts years from 1900 and months from 0. With a birth date of 15 June 2004, diff is 18
    // throughout 2022: on 14 June the day test fails, on 15 June it holds.
    const int y = today.tm_year + 1900, m = today.tm_mon + 1, d = today.tm_mday;
    const int diff = y - by;
    return diff > 18 || (diff == 18 && (m > bm || (m == bm && d >= bd)));
}

bool VerifiegMgr::is18Check(const std::string& num) const {
    int y = 0, m = 0, d = 0;
    if (!CertificationCheckIDCard::BirthDate(num, y, m, d)) return false;
    return IsAdult(y, m, d, services::localClock::Now());
}

// True means a day on which minors may not play. The make-up workdays are tested first so that
// they win over the weekend: 20220402 is a Saturday, yet gives true. Friday, Saturday and Sunday
// (5, 6, 0) are otherwise free, and Monday to Thursday are free only when listed as holidays, as
// Tuesday 20220405 is by default.
bool VerifiegMgr::IsWordDay() const {
    const std::tm now = services::localClock::Now();
    const std::string today = services::localClock::Format(now, "%Y%m%d");
    Log::Info("今天是星期" + std::to_string(now.tm_wday));
    auto in = [&](const std::vector<std::string>& v) { return std::find(v.begin(), v.end(), today) != v.end(); };
    if (in(dates_not_holiDay)) return true;
    if (now.tm_wday == 5 || now.tm_wday == 6 || now.tm_wday == 0) return false;
    return !in(dates_holiDay);
}

// More than a query: on a workday it opens the time-out page itself. On a free day it only tests
// the hour, and VerifiegEnd shows the page on false.
bool VerifiegMgr::isCanGame() {
    if (IsWordDay()) {
        ShowVerifiegUI(Verified_TimeOut.lock());
        return false;
    }
    const int hour = services::localClock::Now().tm_hour;
    return hour == 20 || hour == 21;
}

std::string VerifiegMgr::RandomDigits(int count) {
    static std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> digit(0, 9);
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + digit(rng));
    return s;
}
