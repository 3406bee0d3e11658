/*
 * Shows achievements in three separate galleries, each with its own store. showCJPanel_home tests
 * the "CJManagerText" list and sets the rows; a click on a row's showCJItemInfo goes back through
 * showCJPanel_home::instance to fade in a detail text. ChengjiuPanel reads one preference per
 * slot, "cj0" upwards, and also writes it to mark a slot as seen. CJPanel takes its flags from the
 * lines of MyData.txt through WRText.
 */
#include "ui/achievementGalleries.h"

#include <filesystem>

#include "core/GameManager.h"
#include "core/NewEventInterface.h"
#include "core/timerManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "ui/DialogCommon.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(showCJPanel_home, "showCJPanel_home");
ENGINE_COMPONENT(showCJItemInfo, "showCJItemInfo");
ENGINE_COMPONENT(ChengjiuPanel, "ChengjiuPanel");
ENGINE_COMPONENT(WRText, "WRText");
ENGINE_COMPONENT(CJPanel, "CJPanel");

namespace tw = engine::tween;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {
void SetShown(Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
Object* Child(Object* o, const char* name) { return o ? o->FindChild(name) : nullptr; }
}  // namespace

// ------------------------------------------------------------------ registry gallery

const std::map<std::string, std::string>& showCJPanel_home::RowIds() {
    // Row object name on the left, id in the registry on the right. Several differ, as 初遇死神 and
    // deadOnceTime do, so renaming a row in the scene means changing its left side here.
    static const std::map<std::string, std::string> ids = {
        {"视频达人", "视频达人"},     {"神仙救我", "神仙救我"},     {"天降提示", "天降提示"},
        {"初遇死神", "deadOnceTime"}, {"死神茶会", "dead_5_Time"},  {"高空坠物", "高空坠物"},
        {"电话有毒", "打电话猝死"},   {"无限循环", "无限循环"},     {"凶灵索命", "凶灵索命"},
        {"我全要", "我全都要"},       {"游戏达人", "游戏达人"},     {"搜寻达人", "搜寻达人"},
        {"收集癖", "收集癖"},         {"鉴赏家", "精品游戏鉴赏家"}, {"共建人", "精品游戏共建人"},
    };
    return ids;
}

void showCJPanel_home::Read(engine::Fields& f) {
    f.GetRef("content", content);
    f.GetRef("close", close);
    f.GetRef("showTextbg", showTextbg);
    f.GetComponentRef("showText", showText);
}

void showCJPanel_home::Awake() {
    instance = this;
    if (Object* c = close.lock()) {
        NewEventInterface::AddOnEvent(this, c, [this](Object*) {
            dialogCommon::PlayBtnSound();
            Object::Destroy(object());
        });
    }
    dictInfo = RowIds();
    Object* rows = content.lock();
    if (!rows) {
        engine::Log::Info("成就面板没有 content");
        return;
    }
    const std::string registry = Prefs::GetString("CJManagerText", "");
    for (Object* row : rows->Children()) {
        auto it = dictInfo.find(row->name());
        bool earned = it != dictInfo.end() && GameManager::ListHas(registry, it->second);
        SetShown(Child(row, "yes"), earned);
        SetShown(Child(row, "no"), !earned);
    }
    // The two last rows share one place; the second test wins.
    Object* judge = rows->FindChild("鉴赏家");
    Object* builder = rows->FindChild("共建人");
    // With both ids earned the first test shows judge and the second swaps it for builder. With
    // neither, both rows stay as the scene set them.
    if (GameManager::ListHas(registry, "精品游戏鉴赏家")) {
        SetShown(builder, false);
        SetShown(judge, true);
    }
    if (GameManager::ListHas(registry, "精品游戏共建人")) {
        SetShown(builder, true);
        SetShown(judge, false);
    }
    SetShown(object()->FindChild("root/AllCJ"), rows->childCount() == 15);
}

void showCJPanel_home::OnDestroy() {
    StopDetail();
    if (instance.lock() == this) instance.reset();
}

// Ends the running detail: kills the fades and cancels the hide timer. timeID 0 means that no
// timer is pending.
void showCJPanel_home::StopDetail() {
    for (auto& t : fades)
        if (t) t->Kill();
    fades.clear();
    if (timeID != 0) timerManager::GetInstance()->cancelTimer(timeID);
    timeID = 0;
}

// A detail fades in for 1 s, stays for 3 s and fades out for 1 s. The stay is a timer started when
// the text's fade-in ends, and the background fades along with the text.
void showCJPanel_home::showDetail(int detailId) {
    dialogCommon::EnsureTables();
    ui::Text* t = showText.lock();
    if (t) t->SetText(otherInfo::getInfo(detailId));
    // Must come before the new fades: a timer left from an earlier click would fade out the new
    // text too soon.
    StopDetail();
    auto* bg = showTextbg ? showTextbg.lock()->GetComponent<ui::Image>() : nullptr;
    if (bg) fades.push_back(tw::Fade(bg, 1.f, 1.f));
    if (!t) return;
    Ref<showCJPanel_home> self(this);
    fades.push_back(tw::Fade(t, 1.f, 1.f)->OnComplete([self] {
        showCJPanel_home* me = self.lock();
        if (!me) return;
        me->timeID = timerManager::GetInstance()->addTimer(3.f, [self](int, const std::any&) {
            showCJPanel_home* p = self.lock();
            if (!p) return;
            // The timer has fired, so its id is forgotten and StopDetail will not cancel it later.
            p->timeID = 0;
            p->fades.clear();
            if (auto* i = p->showTextbg ? p->showTextbg.lock()->GetComponent<ui::Image>() : nullptr)
                p->fades.push_back(tw::Fade(i, 0.f, 1.f));
            if (ui::Text* tx = p->showText.lock()) p->fades.push_back(tw::Fade(tx, 0.f, 1.f));
        });
    }));
}

// ------------------------------------------------------------------ rows

void showCJItemInfo::Read(engine::Fields& f) {
    f.GetRef("click", click);
    f.GetComponentRef("text", text);
    f.Get("isHeidCJ", isHeidCJ);
    f.Get("ItemNameID", ItemNameID);
    f.Get("detailID", detailID);
}

// A hidden achievement gives its name and detail away only once its "yes" child is on.
// showCJPanel_home::Awake sets that child, so it must have run before this is asked.
bool showCJItemInfo::Named() const {
    Object* yes = object()->FindChild("yes");
    return !isHeidCJ || (yes && yes->activeSelf());
}

void showCJItemInfo::Start() {
    Object* c = click.lock();
    if (c) {
        c->GetOrAddComponent<ui::Button>();
        NewEventInterface::AddOnEvent(this, c, [this](Object*) { onClick(); }, "ButtononClick");
    }
    dialogCommon::EnsureTables();
    if (Named())
        if (ui::Text* t = text.lock()) t->SetText(otherInfo::getInfo(ItemNameID));
}

void showCJItemInfo::onClick() {
    dialogCommon::PlayBtnSound();
    if (!Named()) return;
    if (showCJPanel_home* home = showCJPanel_home::instance.lock()) home->showDetail(detailID);
}

// ------------------------------------------------------------------ slot wall

void ChengjiuPanel::Read(engine::Fields& f) { f.GetRef("root", root); }

void ChengjiuPanel::Awake() {
    if (!root) root = object()->FindChild("root");
    OnMessage("HidePanel", [this] { HidePanel(); });
}

void ChengjiuPanel::Start() {
    NewEventInterface::AddOnEvent(this, object(), [this](Object* go) { Click(go); }, "onClick");
    if (Object* r = root.lock())
        for (Object* slot : r->Children()) NewEventInterface::AddOnEvent(this, slot, [this](Object* go) { Click(go); }, "onClick");
}

void ChengjiuPanel::OnEnable() { Refresh(); }

// A slot has three states: 1 is newly earned, 2 is earned and already seen, anything else is
// locked. Child 0 is the face, child 1 an optional mark. For slot 3 with cj3 at 1, this run stores
// 2 and fades the mark in; the next run finds 2 and shows the mark at once.
void ChengjiuPanel::Refresh() {
    Object* r = root.lock();
    if (!r) {
        engine::Log::Info("成就墙没有 root");
        return;
    }
    for (int n = 0; n < r->childCount(); ++n) {
        Object* slot = r->GetChild(n);
        const std::string key = "cj" + std::to_string(n);
        int flag = Prefs::GetInt(key, 0);
        engine::Log::Info(std::to_string(n) + "|" + std::to_string(flag));
        Object* face = slot->GetChild(0);
        Object* mark = slot->childCount() > 1 ? slot->GetChild(1) : nullptr;
        if (flag == 1) {
            Prefs::SetInt(key, 2);
            SetShown(face, true);
            if (mark) {
                auto* g = mark->GetOrAddComponent<ui::CanvasGroup>();
                // Alpha goes to 0 before the mark is shown, or it could flash at full strength
                // before the fade.
                g->alpha = 0;
                SetShown(mark, true);
                tw::Fade(g, 1.f, 0.5f);
            }
        } else if (flag == 2) {
            SetShown(face, true);
            if (mark) {
                mark->GetOrAddComponent<ui::CanvasGroup>()->alpha = 1;
                SetShown(mark, true);
            }
        } else {
            SetShown(face, false);
            SetShown(mark, false);
        }
    }
}

// Shows the locked note of a slot for one second. The panel's own clicks are bound here too and
// fall out at the parent test; the child count test covers the GetChild(2) below.
void ChengjiuPanel::Click(Object* go) {
    Object* r = root.lock();
    if (!go || !r || go->parent() != r || go->childCount() < 3) return;
    Object* face = go->GetChild(0);
    if (face && face->activeSelf()) return;
    Object* lockedNote = go->GetChild(2);
    lockedNote->SetActive(true);
    Ref<Object> note(lockedNote);
    tw::ScaleTo(note, engine::Vec3{1, 1, 1}, 1.f)->OnComplete([note] {
        if (Object* o = note.lock()) o->SetActive(false);
    });
}

// hiding_ is never cleared because the object is destroyed when the fade ends; it keeps a repeated
// message from starting a second fade.
void ChengjiuPanel::HidePanel() {
    if (hiding_) return;
    hiding_ = true;
    if (auto* img = GetComponent<ui::Image>()) img->SetEnabled(false);
    dialogCommon::PlayBtnSound();
    Ref<Object> self(object());
    tw::Fade(object()->GetOrAddComponent<ui::CanvasGroup>(), 0.f, 0.4f)->OnComplete([self] {
        if (Object* o = self.lock()) Object::Destroy(o);
    });
}

// ------------------------------------------------------------------ flag file

std::string WRText::FilePath() { return (std::filesystem::path(engine::App::dataPath()) / "MyData.txt").string(); }

// Creates seven lines of "0" when the file is absent and leaves an existing file as it is.
bool WRText::EnsureFile() {
    std::error_code ec;
    if (std::filesystem::exists(FilePath(), ec)) return true;
    std::string err;
    std::string lines;
    for (int i = 0; i < 7; ++i) lines += "0\n";
    if (!engine::WriteFileAtomic(FilePath(), lines, &err)) {
        engine::Log::Error("成就文件写入失败: " + err);
        return false;
    }
    return true;
}

std::vector<std::string> WRText::ReadLines() {
    std::vector<std::string> out;
    auto bytes = engine::ReadWholeFile(FilePath());
    if (!bytes) return out;
    std::string cur;
    for (char c : *bytes) {
        if (c == '\n') {
            // Drops the carriage return of Windows line ends; otherwise "1\r" would not equal "1"
            // in LineSet.
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Keeps a last line without a newline, while a file ending in one gains no extra empty line.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Reads the file anew on each call. An index outside the lines, including the case of no file,
// counts as not set.
bool WRText::LineSet(int index) {
    auto lines = ReadLines();
    return index >= 0 && index < static_cast<int>(lines.size()) && lines[size_t(index)] == "1";
}

void WRText::Start() {
    instance = this;
    EnsureFile();
    infoall = ReadLines();
}

bool WRText::GetInfo(int index) {
    infoall = ReadLines();
    return LineSet(index);
}

// ------------------------------------------------------------------ flag-file list

void CJPanel::Awake() {
    dialogCommon::EnsureTables();
    Object* root = object()->FindChild("root");
    dialogCommon::GrowIn(root);
    if (Object* t = object()->FindChild("root/biaoti"))
        if (auto* text = t->GetComponent<ui::Text>()) text->SetText(otherInfo::getInfo(35));
    dialogCommon::BindClick(object(), "root/close", [this](Object*) { close(); });
    Object* list = object()->FindChild("root/Scroll View/Viewport/Content");
    if (!list) {
        engine::Log::Info("成就列表没有 Scroll View/Viewport/Content");
        return;
    }
    for (int i = 0; i < list->childCount(); ++i) {
        Object* slot = list->GetChild(i);
        bool set = WRText::LineSet(i);
        SetShown(slot->FindChild("icon/1"), set);
        SetShown(slot->FindChild("icon/2"), !set);
        // Captions start at text 28: slot 0 gets 28 and slot 6 gets 34, just below the title's 35,
        // so the numbering has room for seven slots.
        if (Object* m = slot->FindChild("miaoshu"))
            if (auto* text = m->GetComponent<ui::Text>()) text->SetText(otherInfo::getInfo(28 + i));
    }
}

void CJPanel::close() {
    // Keeps a second click during the 0.4 s shrink from starting another one.
    if (closing_) return;
    closing_ = true;
    dialogCommon::PlayBtnSound();
    dialogCommon::ShrinkAndDestroy(object()->FindChild("root"), object(), 0.4f);
}
