/*
 * Downloads a text list of games, then one icon per listed game, and tells the listeners when the
 * last icon is answered. DownLoadConfig sends the list request, ParseList fills urlList from the
 * reply, DownloadIcons sends a request per numeric key, and IconDone counts the answers against
 * urlList.size(). urlList is thus both the held result and the number of answers to wait for, so
 * it must not change while icons are under way. The reply callbacks hold a Ref and stop when the
 * manager is gone.
 */
#include "services/MoreGameManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "core/GameManager.h"
#include "core/TextList.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/net/HttpClient.h"
#include "services/LocalClock.h"
#include "services/ServiceUrls.h"

ENGINE_COMPONENT(MoreGameManager, "MoreGameManager");

using engine::Log;
using engine::Object;
using platform::net::HttpClient;

namespace {
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] {
        MoreGameManager::instance.reset();
        MoreGameManager::downLodeOver.clear();
    });
    return true;
}();

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and an
// overflowing value are refused. A minus sign passes.
bool ParseIndex(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// In a PNG the signature, the first chunk's head, the width and the height fill the first 24
// bytes, so an image must be longer than that.
bool IsPng(const std::string& bytes) { return bytes.size() > 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
}  // namespace

MoreGameManager* MoreGameManager::GetInstance() {
    if (auto* m = instance.lock()) return m;
    Object* obj = Object::Create("MoreGameManager");
    return obj->AddComponent<MoreGameManager>();
}

void MoreGameManager::Awake() {
    instance = this;
    services::ApplyConfigServerSettings();
}

void MoreGameManager::Start() {
    if (!object()->parent()) Object::KeepAcrossScenes(object());
}

void MoreGameManager::OnDestroy() {
    if (listRequest_) HttpClient::Cancel(listRequest_);
    for (int id : iconRequests_) HttpClient::Cancel(id);
    listRequest_ = 0;
    iconRequests_.clear();
}

std::string MoreGameManager::ListUrl(const std::tm& now) {
    return services::JoinUrl(GameManager::MoreGameURL, "config.txt") + services::CacheStamp(now);
}

std::string MoreGameManager::IconUrl(const std::string& index, const std::tm& now) {
    return GameManager::MoreGameURL + index + ".PNG" + services::CacheStamp(now);
}

void MoreGameManager::Report(bool value) {
    // A listener may replace the listeners: call a copy.
    auto listeners = downLodeOver;
    for (auto& l : listeners)
        if (l) l(value);
}

void MoreGameManager::DownLoadConfig(EventHandler listener) {
    downLodeOver.clear();
    downLodeOver.push_back(std::move(listener));
    if (!urlList.empty()) {
        Report(isHaveInfo);
        return;
    }
    if (listRequest_) return;  // under way: the new listener hears its end
    platform::net::Request r;
    r.url = ListUrl(services::localClock::Now());
    r.maxReplyBytes = 64 * 1024;
    engine::Ref<MoreGameManager> self(this);
    listRequest_ = HttpClient::Send(std::move(r), [self](const platform::net::Response& resp) {
        MoreGameManager* me = self.lock();
        if (!me) return;
        // Cleared before any Report, so a listener that calls DownLoadConfig again can start a new
        // request.
        me->listRequest_ = 0;
        if (resp.transportError() || resp.status != 200) {
            Log::Error("更多游戏列表下载失败: " + (resp.transportError() ? resp.error : std::to_string(resp.status)));
            me->isHaveInfo = false;
            me->Report(false);
            return;
        }
        me->isHaveInfo = true;
        me->ParseList(resp.body);
        if (me->urlList.empty()) me->Report(true);
        else me->DownloadIcons();
    });
}

void MoreGameManager::deleCall(const EventHandler& listener) {
    using Fn = void (*)(bool);
    // std::function has no comparison with another one. Plain function pointers are compared by
    // address; other callables match by type alone, so two closures made by the same lambda
    // expression count as the same even with different captures.
    auto same = [&](const EventHandler& h) {
        if (!h || !listener || h.target_type() != listener.target_type()) return false;
        const Fn* a = h.target<Fn>();
        const Fn* b = listener.target<Fn>();
        return !a || !b || *a == *b;
    };
    downLodeOver.erase(std::remove_if(downLodeOver.begin(), downLodeOver.end(), same), downLodeOver.end());
}

// Each line is link|index|game id: "a|3|b" stores urlList["3"] = "a". Lines with fewer than three
// fields and lines with this game's own id are skipped, and the first line for an index wins.
void MoreGameManager::ParseList(const std::string& text) {
    for (std::string line : textList::Split(text, '\n')) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (line.empty()) continue;
        Log::Info(line);
        const auto fields = textList::Split(line, '|');
        if (fields.size() < 3) continue;
        if (fields[2] == GameManager::GameID) continue;
        if (urlList.count(fields[1])) continue;
        urlList[fields[1]] = fields[0];
    }
}

void MoreGameManager::DownloadIcons() {
    iconsAnswered_ = 0;
    const std::tm now = services::localClock::Now();
    const std::string dir = engine::App::dataPath() + "/moregame";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const auto& [key, link] : urlList) {
        // Only a number names an icon; anything else would only be skipped.
        int k = 0;
        if (!ParseIndex(key, k)) {
            Log::Error("更多游戏的序号不是数字: " + key);
            // Counted on a later frame, since IconDone can clear iconRequests_ and run the
            // listeners while this loop still walks urlList. With "x" as the sole key, a direct
            // call would report in mid-loop.
            NextFrame([this] { IconDone(); });
            continue;
        }
        platform::net::Request r;
        r.url = IconUrl(key, now);
        r.maxReplyBytes = 2u << 20;
        engine::Ref<MoreGameManager> self(this);
        const std::string index = key;
        iconRequests_.push_back(HttpClient::Send(std::move(r), [self, index, dir](const platform::net::Response& resp) {
            MoreGameManager* me = self.lock();
            if (!me) return;
            // The keys "3" and "03" differ in urlList but both give 3 here; the first one saved
            // keeps the slot.
            int k = 0;
            if (resp.transportError() || resp.status != 200 || !IsPng(resp.body)) {
                // The item shows without its picture; the list still completes.
                Log::Error("更多游戏图标下载失败: " + index);
            } else if (ParseIndex(index, k) && !me->iconInfo.count(k)) {
                const std::string file = dir + "/" + std::to_string(k) + ".png";
                int w = 0, h = 0;
                // The sprite is made only after the file is written and its size read back, so a
                // failed save adds nothing to iconInfo.
                if (engine::WriteFileAtomic(file, resp.body) && engine::ReadPngSize(file, w, h)) {
                    auto sprite = std::make_shared<engine::Sprite>();
                    sprite->path = "moregame/" + std::to_string(k);
                    sprite->file = file;
                    sprite->width = w;
                    sprite->height = h;
                    me->iconInfo[k] = sprite;
                } else {
                    Log::Error("更多游戏图标无法保存: " + index);
                }
            }
            me->IconDone();
        }));
    }
}

void MoreGameManager::IconDone() {
    // Failed and skipped icons count too. With 3 links, answers 1 and 2 return here and the third
    // reports true, even if no icon was saved.
    if (++iconsAnswered_ < urlList.size()) return;
    iconRequests_.clear();
    isHaveInfo = true;
    Report(true);
}
