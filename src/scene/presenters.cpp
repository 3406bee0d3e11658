/*
 * Presents overlays, scrolling texts, slide shows, fixed texts and completion marks, mostly by
 * loading a template or animating what is already in the scene. The animation ops start their
 * overlay in OnEnable and report through onOpen when a timer, a tween or the overlay's own
 * callback says it has ended. Scrolling panels do nothing until showOverText(id) hands them a
 * text; from then on Update lets a touch pause and resume them. Timer and tween callbacks hold a
 * Ref and lock it first, since the component may be destroyed while they wait.
 */
#include "scene/presenters.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "scene/GuiziLinks.h"
#include "scene/screenEffects.h"
#include "ui/otherInfo.h"

ENGINE_COMPONENT(showAnim, "showAnim");
ENGINE_COMPONENT(showAnimHasCB, "showAnimHasCB");
ENGINE_COMPONENT(showAnimOverText, "showAnimOverText");
ENGINE_COMPONENT(showOverText2, "showOverText2");
ENGINE_COMPONENT(showOverText1, "showOverText1");
ENGINE_COMPONENT(showCLPText, "showCLPText");
ENGINE_COMPONENT(showOverText, "showOverText");
ENGINE_COMPONENT(showOverImage, "showOverImage");
ENGINE_COMPONENT(showInfoText, "showInfoText");
ENGINE_COMPONENT(TextShow, "TextShow");
ENGINE_COMPONENT(showIcon, "showIcon");
ENGINE_COMPONENT(showXiongShou, "showXiongShou");
ENGINE_COMPONENT(showTip_over, "showTip_over");
ENGINE_COMPONENT(deleItem, "deleItem");
ENGINE_COMPONENT(clickCLP, "clickCLP");
ENGINE_COMPONENT(clickMFS, "clickMFS");

namespace tw = engine::tween;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

// Loads an overlay template under the object at parentPath; null (logged) when
// either is missing.
Object* LoadUnder(const std::string& templ, const std::string& parentPath) {
    Object* parent = Object::Find(parentPath);
    if (!parent) {
        engine::Log::Error("没有父物体: " + parentPath + " (" + templ + ")");
        return nullptr;
    }
    return L().LoadOther(templ, parent);
}

void SetLocalY(Object* o, float y) {
    auto p = o->localPosition();
    p.y = y;
    o->SetLocalPosition(p);
}

}  // namespace

// ------------------------------------------------------------------ animation overlays

void showAnim::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("path", path);
    f.Get("showUIPath", showUIPath);
    f.Get("time", time);
}

void showAnim::OnEnable() {
    baseGuizi::OnEnable();
    LoadUnder(path, showUIPath.empty() ? "Canvas_anim/Root" : showUIPath);
    Ref<showAnim> self(this);
    // The op completes after a fixed time, whether or not the overlay could be loaded.
    timerManager::GetInstance()->addTimer(time, [self](int, const std::any&) {
        if (auto* s = self.lock()) s->onOpen();
    });
}

void showAnimHasCB::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("path", path);
    f.Get("showUIPath", showUIPath);
}

void showAnimHasCB::OnEnable() {
    baseGuizi::OnEnable();
    Object* overlay = LoadUnder(path, showUIPath.empty() ? "Canvas_anim/Root" : showUIPath);
    auto* relay = overlay ? overlay->GetComponent<animCB>() : nullptr;
    // Here the overlay decides when the op ends, through its animCB. If the overlay or that
    // component is missing, this method leaves onOpen uncalled.
    if (!relay) return;
    Ref<showAnimHasCB> self(this);
    relay->cb = [self] {
        if (auto* s = self.lock()) s->onOpen();
    };
}

void showAnimOverText::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("infoID", infoID);
    f.Get("showUIPath", showUIPath);
    f.Get("showTime", showTime);
}

void showAnimOverText::OnEnable() {
    baseGuizi::OnEnable();
    Object* overlay = LoadUnder("Prefabs/Anim/结局调文字", showUIPath.empty() ? "Canvas_ui/Root" : showUIPath);
    // The loaded panel stays idle until it gets its text, so the id is passed on right away.
    if (auto* scroller = overlay ? overlay->GetComponent<showOverText1>() : nullptr) scroller->showOverText(infoID);
    // A time of 0 counts as not set and becomes 4.
    if (showTime == 0) showTime = 4;
    // Enabling again replaces a timer that is still running, so two enables in a row lead to one
    // onOpen.
    if (timerID != 0) delTimer(timerID);
    timerID = addTimer(showTime, 0, 0);
}

void showAnimOverText::onTimer(int timerHandle, int) {
    // Other timers of this object may arrive here too; only the current handle completes the op.
    // The handle is cleared first, so that an enable caused by onOpen doesn't delete a timer that
    // has already fired.
    if (timerHandle != timerID) return;
    timerID = 0;
    onOpen();
}

void showOverText2::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.GetRef("text", text);
    f.Get("posy", posy);
    f.Get("time", time);
}

void showOverText2::Start() {
    if (!text) return;
    Ref<showOverText2> self(this);
    tw::MoveLocalY(text, posy, time)->OnComplete([self] {
        if (auto* s = self.lock()) s->onOpen();
    });
}

// ------------------------------------------------------------------ scrolling texts

void scrollTextPanel::Read(engine::Fields& f) {
    f.GetRef("content", content);
    f.GetRef("text", text);
    f.Get("height", height);
    f.Get("speed", speed);
}

void scrollTextPanel::ScrollTo(float seconds) {
    // Only one tween may move the content at a time. Linear easing keeps the speed even, which
    // lets Update work out the remaining time from the distance alone.
    if (tweener) tweener->Kill();
    tweener = tw::MoveLocalY(content, height, seconds)->SetEase(tw::Ease::Linear);
}

// Fills the panel and starts the scroll. Call it once per panel, because height grows from the
// value that was read in and isn't reset.
void scrollTextPanel::showOverText(int id) {
    std::string s = otherInfo::getInfo(id);
    // The stored text marks a line break as a backslash followed by the letter n. Each pair
    // becomes one real newline, and the search goes on just behind it.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    if (Object* b = Button()) L().bindTap(this, b, [this](Object* btn) { Click(btn); }, "ButtononClick");
    auto* t = text ? text->GetComponent<ui::Text>() : nullptr;
    if (t) t->SetText(s);
    const float preferred = t ? t->preferredHeight() : 0.f;
    // The text must be set before it is measured. A height of 200 read in, a text of 900 and an
    // extra of 100 give 1200, used both as the size of the content and as the y it scrolls to; at
    // speed 50 that takes 24 seconds.
    height += preferred + ExtraHeight();
    engine::Log::Info(std::to_string(preferred));
    Object* c = content.lock();
    if (!c) {
        engine::Log::Error("滚动文字缺少 content: " + object()->Path());
        return;
    }
    c->SetSizeDelta({c->sizeDelta().x, height});
    ScrollTo(speed > 0 ? height / speed : 0.f);
    // Set only once there is content to move, so Update stays idle for a panel that failed above.
    isStart = true;
    Started(preferred);
}

void scrollTextPanel::Update() {
    if (!isStart) return;
    Object* c = content.lock();
    if (!c) return;
    // Holding a finger on the screen pauses the scroll.
    if (engine::Input::GetMouseButtonDown(0) && tweener) tweener->Kill();
    if (engine::Input::GetMouseButtonUp(0)) {
        // The rest of the way gets a time of its own, so the speed is the same after a pause:
        // stopped at y 300 on the way to 1200 at speed 50, the remaining 900 take 18 seconds.
        float present = c->localPosition().y;
        ScrollTo(speed > 0 ? std::abs(present - height) / speed : 0.f);
    }
}

void showOverText1::Read(engine::Fields& f) {
    scrollTextPanel::Read(f);
    f.GetRef("passBtn", passBtn);
}

void showOverText1::Started(float preferredHeight) {
    GameManager::GetInstance()->SetIsPassOver();
    if (Object* b = passBtn.lock()) {
        // The button sits below the end of the text and moves down as the text gets longer: a text
        // 900 high puts it at y -1400.
        SetLocalY(b, -500 - preferredHeight);
        b->SetActive(true);
    }
}

void showOverText1::Click(Object* btn) {
    if (btn == passBtn.lock()) L().goHome("office");
}

void showCLPText::Read(engine::Fields& f) {
    scrollTextPanel::Read(f);
    f.GetRef("close", close);
}

void showCLPText::Click(Object* btn) {
    if (btn != close.lock()) return;
    L().playSound("music/btnCommon");
    Object::Destroy(object());
}

void showOverText::Read(engine::Fields& f) { f.GetRef("text", text); }

void showOverText::Start() {
    if (text) tw::MoveLocalY(text, 5774, 160);
}

// ------------------------------------------------------------------ slide show

void showOverImage::Read(engine::Fields& f) {
    f.Get("images", images);
    f.Get("index", index);
    f.Get("fadeSpeed", fadeSpeed);
    f.Get("showSpeed", showSpeed);
}

void showOverImage::Start() { showImage(); }

// Shows the slide at index and schedules the next step, which calls this method again. An index
// out of range, including an empty list, logs an error and removes the whole object.
void showOverImage::showImage() {
    auto* img = object()->GetComponent<ui::Image>();
    if (!img || index < 0 || index >= static_cast<int>(images.size())) {
        engine::Log::Error("幻灯片没有图片可放: " + object()->Path());
        Object::Destroy(object());
        return;
    }
    if (!img->SetSprite(images[index])) engine::Log::Warning("幻灯片图片不存在: " + images[index]);
    img->SetNativeSize();
    // The picture must be transparent before the fade starts, since the slide before it used the
    // same image component.
    img->SetAlpha(0);
    tw::Fade(img, 1.f, fadeSpeed);
    Ref<showOverImage> self(this);
    // Starts together with the fade-in, so showSpeed includes the time of that fade.
    timerManager::GetInstance()->addTimer(showSpeed, [self](int, const std::any&) {
        auto* s = self.lock();
        if (!s) return;
        ++s->index;
        // The last slide goes without a fade-out, together with its object. With three images from
        // index 0, the third timer raises index to 3 and ends the show.
        if (s->index >= static_cast<int>(s->images.size())) {
            Object::Destroy(s->object());
            return;
        }
        auto* im = s->object()->GetComponent<ui::Image>();
        // The next picture is set only when the old one has faded out, because both share one
        // image component.
        tw::Fade(im, 0.f, s->fadeSpeed)->OnComplete([self] {
            if (auto* x = self.lock()) x->showImage();
        });
    });
}

// ------------------------------------------------------------------ fixed texts and marks

void showInfoText::Read(engine::Fields& f) { f.Get("infoID", infoID); }

void showInfoText::Start() {
    const std::string& n = object()->name();
    // Two object names fix their text id, 38 or 39, whatever infoID says; other names use the
    // field.
    int id = n == "Text_证物" ? 38 : n == "Text_线索" ? 39 : infoID;
    L().setText(object(), otherInfo::getInfo(id));
}

void TextShow::Read(engine::Fields& f) { f.Get("textID", textID); }

void TextShow::Start() { L().setText(object(), otherInfo::getInfo(textID)); }

void showIcon::Read(engine::Fields& f) { f.Get("checkinfo", checkinfo); }

void showIcon::OnEnable() {
    // An empty field stands for "1,13,13", which is parsed like any other value.
    if (checkinfo.empty()) checkinfo = "1,13,13";
    std::vector<int> n;
    std::string cur;
    // The added comma closes the last number, so the loop needs no extra step after it: "2,5,7"
    // becomes "2,5,7," and gives 2, 5 and 7.
    for (char ch : checkinfo + ",") {
        if (ch != ',') {
            cur += ch;
            continue;
        }
        try {
            n.push_back(std::stoi(cur));
        } catch (...) {
            // stoi throws on an empty or non-numeric part. Clearing the list makes the count test
            // below report the whole setting as wrong.
            n.clear();
            break;
        }
        cur.clear();
    }
    if (n.size() != 3) {
        engine::Log::Error("完成标记的 checkinfo 不对: " + checkinfo + " (" + object()->Path() + ")");
        return;
    }
    // The first child is the mark itself. It is refreshed on every enable, and any stored state
    // other than 1 hides it.
    if (object()->childCount() > 0) object()->GetChild(0)->SetActive(L().GetOverGuiZi(n[0], n[1], n[2]) == 1);
}

// Lists the saved flags that each page needs. The strings are Prefs keys, so changing one cuts it
// off from progress already saved. Some keys stand under two pages, such as the first one of pages
// 4 and 5, and setting that flag counts for both.
const std::vector<std::string>& showXiongShou::PageFlags(int page) {
    static const std::vector<std::vector<std::string>> pages = {
        {},
        {"p1_开灯", "p1_2_门口血", "p1_3_尸体", "p1_4_钢刀", "p1_5_指纹", "p1_6_工牌", "p1_7_血迹"},
        {"p2_1_木桶", "p2_2_看到眼睛", "p2_3_看到尸体", "p2_4_子弹壳", "p1_5_指纹", "p2_6_手枪"},
        {"p3_1_厨师尸体", "p3_3_一锅有毒食物", "p3_4_厨师手里的毒药", "p3_6_液体版", "p3_7_航海日记"},
        {"p4_1_窗户中看到2具尸体", "p4_2_血液轨迹", "p4_3_捆起来的尸体", "p4_4_一把刀", "p4_5_血液", "p4_6_指纹"},
        {"p4_1_窗户中看到2具尸体", "p5_2_干瘪的尸体", "p5_3_水壶", "p5_4_工牌", "p5_5_指纹"},
        {"p6_1_一具尸体", "p6_2_绳子", "p6_3_工牌", "p6_4_血液"},
        {"p7_1_尸体", "p7_2_尸体手套", "p7_3_工牌", "p7_4_纸条", "p4_6_指纹"},
    };
    static const std::vector<std::string> none;
    return page >= 1 && page <= 7 ? pages[page] : none;
}

namespace {
bool PageOK(int page) {
    const auto& flags = showXiongShou::PageFlags(page);
    // A page outside 1 to 7 has no flags and must not count as complete, which the loop alone
    // would let it do.
    if (flags.empty()) return false;
    for (const auto& f : flags)
        if (Prefs::GetInt(f, 0) == 0) return false;
    return true;
}
}  // namespace

bool showXiongShou::page1IsOK() { return PageOK(1); }
bool showXiongShou::page2IsOK() { return PageOK(2); }
bool showXiongShou::page3IsOK() { return PageOK(3); }
bool showXiongShou::page4IsOK() { return PageOK(4); }
bool showXiongShou::page5IsOK() { return PageOK(5); }
bool showXiongShou::page6IsOK() { return PageOK(6); }
bool showXiongShou::page7IsOK() { return PageOK(7); }

void showXiongShou::Read(engine::Fields& f) { f.Get("pageIndex", pageIndex); }

bool showXiongShou::check() const { return PageOK(pageIndex); }

void showXiongShou::OnEnable() {
    if (object()->childCount() > 0) object()->GetChild(0)->SetActive(check());
}

// ------------------------------------------------------------------ game over, fading text, overlay buttons

void showTip_over::OnEnable() {
    gotohome = object()->FindChild("gotohome");
    if (Object* g = gotohome.lock()) L().bindTap(this, g, [this](Object* b) { click(b); }, "ButtononClick");
    // The number shown is the stored count plus 1000: a count of 7 reads "1007", and without a
    // saved value it reads "1000".
    if (Object* t = object()->FindChild("Text")) L().setText(t, std::to_string(Prefs::GetInt("deadTimer", 0) + 1000));
    // The lambda keeps its own Ref to the button instead of the component, so it needs nothing
    // from this panel after the 4 seconds.
    Ref<Object> g(gotohome);
    timerManager::GetInstance()->addTimer(4.f, [g](int, const std::any&) {
        if (Object* o = g.lock()) o->SetActive(true);
    });
}

void showTip_over::click(Object*) {
    // The level is set back to home before the "loading" scene is requested, so that scene already
    // finds the new value.
    GameManager::cur_level = GameManager::Home_level;
    L().loadScene("loading");
}

// Fades the text from full opacity to nothing and then removes the object. An object without a
// text component is left alone.
void deleItem::Start() {
    auto* t = object()->GetComponent<ui::Text>();
    if (!t) return;
    t->SetAlpha(1);
    Ref<Object> self(object());
    tw::Fade(t, 0.f, 4.f)->OnComplete([self] {
        if (Object* o = self.lock()) Object::Destroy(o);
    });
}

void clickCLP::Read(engine::Fields& f) {
    f.Get("id", id);
    f.GetRef("click", click);
}

void clickCLP::Start() {
    if (Object* b = click.lock())
        L().bindTap(this, b, [this](Object*) {
            Object* panel = LoadUnder("Prefabs/Anim/陈列品调文字", "Canvas_ui/Root");
            // The overlay has no text of its own choosing; the id from this component selects it,
            // and showOverText also starts the scroll.
            if (auto* s = panel ? panel->GetComponent<showCLPText>() : nullptr) s->showOverText(id);
        }, "ButtononClick");
}

void clickMFS::Read(engine::Fields& f) { f.GetRef("click", click); }

// Needs no id and captures nothing, as the overlay is only loaded and gets no data from here.
void clickMFS::Start() {
    if (Object* b = click.lock())
        L().bindTap(this, b, [](Object*) { LoadUnder("Prefabs/Anim/魔法书", "Canvas_ui/Root"); }, "ButtononClick");
}
