/*
 * Holds small effects that mostly run by themselves once their object starts: fades that remove
 * their object, a death screen, a bitmap font reader, followers and a short-lived bubble. Picture
 * fades share FadePicture, and timed removal shares DestroyLater. Tween and timerManager callbacks
 * keep a Ref and lock it when they fire, because the object may be gone by then. The death screen
 * has a fixed order: show, Faded, an optional talk or a wait, then over, which loads the next
 * scene.
 */
#include "scene/screenEffects.h"

#include <cmath>
#include <sstream>
#include <tuple>

#include "core/GameManager.h"
#include "core/timerManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/GuiziLinks.h"

ENGINE_COMPONENT(BlackScreen, "BlackScreen");
ENGINE_COMPONENT(animCB, "animCB");
ENGINE_COMPONENT(flymaozi, "flymaozi");
ENGINE_COMPONENT(Timedestory, "Timedestory");
ENGINE_COMPONENT(heiping, "heiping");
ENGINE_COMPONENT(lingping, "lingping");
ENGINE_COMPONENT(deadheiping, "deadheiping");
ENGINE_COMPONENT(heitolight, "heitolight");
ENGINE_COMPONENT(MyFont, "MyFont");
ENGINE_COMPONENT(CqShaderCs, "CqShaderCs");
ENGINE_COMPONENT(GoTarget, "GoTarget");
ENGINE_COMPONENT(PosTarget, "PosTarget");
ENGINE_COMPONENT(JianXianShow, "JianXianShow");
ENGINE_COMPONENT(RenderSort, "RenderSort");
ENGINE_COMPONENT(RobotBubble, "RobotBubble");
ENGINE_COMPONENT(RotbotClick, "RotbotClick");
ENGINE_COMPONENT(PdBookPage, "PdBookPage");

namespace tw = engine::tween;
using engine::Object;
using engine::Ref;

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

// Alpha of an object's picture (UI image or sprite) over time; dies with it.
tw::TweenPtr FadePicture(Object* o, float to, float seconds) {
    Ref<Object> r(o);
    // The getter and setter look the object up on each call, so one tween serves both UI images
    // and sprites without keeping a pointer to either.
    return tw::To(
        r, [r] { return L().pictureAlpha(r.lock()); }, [r](float a) { L().setPictureAlpha(r.lock(), a); }, to,
        seconds);
}

void DestroyLater(Object* o, float seconds) {
    Ref<Object> r(o);
    timerManager::GetInstance()->addTimer(seconds, [r](int, const std::any&) {
        // An object that was already removed in another way locks to null and is left alone.
        if (Object* x = r.lock()) Object::Destroy(x);
    });
}

Object* FirstChild(Object* o) { return o && o->childCount() > 0 ? o->GetChild(0) : nullptr; }

}  // namespace

// ------------------------------------------------------------------ death screen

void BlackScreen::Read(engine::Fields& f) { f.GetRef("imageBG", imageBG); }

void BlackScreen::Awake() {
    OnMessage("show", [this](const std::any& a) {
        using Args = std::tuple<int, int, std::string, float>;
        // The cast needs exactly this tuple: a sender that packs a char pointer instead of
        // std::string ends in the error branch and no death screen appears.
        if (auto* t = std::any_cast<Args>(&a))
            show(std::get<0>(*t), std::get<1>(*t), std::get<2>(*t), std::get<3>(*t));
        else
            engine::Log::Error("死亡黑屏: show 的参数不对");
    });
}

void BlackScreen::show(int scene, int talkId, const std::string& key, float value) {
    // A second death while the first is fading changes nothing: one reload.
    if (shown_) return;
    shown_ = true;
    toScene = scene;
    talkID = talkId;
    if (!imageBG) imageBG = object()->FindChild("11");
    // Written before the fade begins, so the value is already set when the scene is loaded. An
    // empty key means there is nothing to store.
    if (!key.empty()) engine::Prefs::SetFloat(key, value);
    Object* bg = imageBG.lock();
    if (!bg) {
        engine::Log::Error("死亡黑屏缺少黑色图片 11: " + object()->Path());
        // Without the picture the sequence skips the fade but still goes on, otherwise the player
        // would be stuck on the dead scene.
        Faded();
        return;
    }
    Ref<BlackScreen> self(this);
    // Fades to full alpha within one second, and only then moves on to the scene change and the
    // talk.
    FadePicture(bg, 1.f, 1.f)->OnComplete([self] {
        if (auto* s = self.lock()) s->Faded();
    });
}

void BlackScreen::Faded() {
    // Scene 0 means that the current scene is kept.
    if (toScene != 0) GameManager::GetInstance()->SetCurScene(toScene);
    Ref<BlackScreen> self(this);
    auto done = [self] {
        if (auto* s = self.lock()) s->over();
    };
    // With a talk, the reload waits until the talk reports its end; talk 0 waits three seconds
    // instead. Both ways run the same callback, which does nothing if this component is gone.
    if (talkID != 0) {
        L().showTalk(talkID, done, "Canvas_talk/Root");
    } else {
        timerManager::GetInstance()->addTimer(3.f, [done](int, const std::any&) { done(); });
    }
}

void BlackScreen::over() { L().loadScene("loading"); }

// ------------------------------------------------------------------ relay and timed ends

void animCB::Awake() { OnMessage("OverCB", [this] { OverCB(); }); }

// Passes the "OverCB" message on to whatever callback was set; with none set the message has no
// effect.
void animCB::OverCB() {
    if (cb) cb();
}

void flymaozi::Read(engine::Fields& f) { f.Get("destoryTime", destoryTime); }

// The time counts from Start, not from when the object was created.
void flymaozi::Start() { DestroyLater(object(), destoryTime); }

void Timedestory::Read(engine::Fields& f) { f.Get("time", time); }

void Timedestory::Start() { DestroyLater(object(), time); }

// ------------------------------------------------------------------ fades

void heiping::Start() {
    // Fades in the first child but destroys the whole object. Without a child nothing is
    // scheduled, so the object stays.
    Ref<Object> self(object());
    Object* pic = FirstChild(object());
    if (!pic) return;
    FadePicture(pic, 1.f, 2.f)->OnComplete([self] {
        if (Object* o = self.lock()) Object::Destroy(o);
    });
}

void lingping::Start() {
    Ref<Object> self(object());
    Object* pic = FirstChild(object());
    if (!pic) return;
    // The reverse of heiping: the child goes to alpha 0 in two seconds, then the parent is
    // destroyed.
    FadePicture(pic, 0.f, 2.f)->OnComplete([self] {
        if (Object* o = self.lock()) Object::Destroy(o);
    });
}

void deadheiping::Start() {
    Ref<Object> self(object());
    Object* pic = FirstChild(object());
    if (!pic) return;
    Ref<Object> p(pic);
    // Two fades in a row, two seconds up and two down, so the object lives about four seconds. The
    // second fade starts from the first one's completion, since both drive the same alpha. If the
    // picture has vanished by then, the chain stops and the object is not destroyed here.
    FadePicture(pic, 1.f, 2.f)->OnComplete([self, p] {
        if (Object* q = p.lock())
            FadePicture(q, 0.f, 2.f)->OnComplete([self] {
                if (Object* o = self.lock()) Object::Destroy(o);
            });
    });
}

void heitolight::Start() {
    myImage = object();
    FadePicture(object(), 1.f, 0.3f);
    Ref<Object> self(object());
    // The two seconds count from Start and include the 0.3 s fade in, so the picture is fully
    // visible for about 1.7 s and the object goes at about 2.3 s. Here the object's own picture
    // fades, not a child's.
    timerManager::GetInstance()->addTimer(2.f, [self](int, const std::any&) {
        Object* o = self.lock();
        if (!o) return;
        FadePicture(o, 0.f, 0.3f)->OnComplete([self] {
            if (Object* x = self.lock()) Object::Destroy(x);
        });
    });
}

// ------------------------------------------------------------------ bitmap font

bool BMFont::Parse(const std::string& text, BMFont& out, std::string* error) {
    out = BMFont{};
    bool common = false;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag != "common" && tag != "char") continue;
        Glyph g;
        std::string kv;
        while (words >> kv) {
            auto eq = kv.find('=');
            // Words without '=' are skipped, such as the remainder of a quoted value that contains
            // spaces.
            if (eq == std::string::npos) continue;
            std::string k = kv.substr(0, eq);
            int v = 0;
            try {
                // For "id=65" the part after '=' gives 65. Values that are not numbers or do not
                // fit an int skip just that key, and the glyph keeps its default there.
                v = std::stoi(kv.substr(eq + 1));
            } catch (...) {
                continue;  // quoted strings and the like: not read
            }
            if (tag == "common") {
                if (k == "scaleW") out.texWidth = v;
                if (k == "scaleH") out.texHeight = v;
            } else if (k == "id") g.index = v;
            else if (k == "x") g.x = v;
            else if (k == "y") g.y = v;
            else if (k == "width") g.width = v;
            else if (k == "height") g.height = v;
            else if (k == "xoffset") g.xoffset = v;
            else if (k == "yoffset") g.yoffset = v;
            else if (k == "xadvance") g.advance = v;
        }
        if (tag == "common") common = true;
        else out.glyphs.push_back(g);
    }
    // Both sizes must be positive because Build divides by them.
    if (!common || out.texWidth <= 0 || out.texHeight <= 0) {
        if (error) *error = "no common line with scaleW and scaleH";
        return false;
    }
    return true;
}

// Converts pixel rectangles to texture fractions. The file measures y from the top while the
// font's v runs from the bottom, hence the flip and the negative height. In a 256 x 256 texture, a
// glyph at x 32, y 64, sized 16 x 32, gets uvX 0.125, uvY 0.75, uvW 0.0625 and uvH -0.125, so it
// spans v from 0.75 down to 0.625.
void MyFont::Build(const BMFont& bm, CustomFont& font) {
    font.characterInfo.clear();
    // Held as floats so that the divisions below keep their fractions; dividing whole numbers
    // would turn nearly every coordinate into 0.
    const float W = static_cast<float>(bm.texWidth), H = static_cast<float>(bm.texHeight);
    for (const auto& g : bm.glyphs) {
        CharacterInfo c;
        c.index = g.index;
        c.uvX = g.x / W;
        c.uvY = 1 - g.y / H;
        c.uvW = g.width / W;
        c.uvH = -(g.height / H);
        c.vertX = static_cast<float>(g.xoffset);
        c.vertY = 0;
        c.vertW = static_cast<float>(g.width);
        c.vertH = static_cast<float>(g.height);
        c.advance = g.advance;
        font.characterInfo.push_back(c);
    }
}

void MyFont::Read(engine::Fields& f) { f.Get("m_data", m_data); }

void MyFont::Start() {
    auto text = engine::Resources::LoadText(m_data);
    std::string err;
    // A missing text leaves err empty and a failed parse fills it, which tells the two cases apart
    // in the log. In both cases m_myFont is left as it was.
    if (!text || !BMFont::Parse(*text, mbFont, &err)) {
        engine::Log::Error("位图字体读不出: " + m_data + (err.empty() ? "" : " (" + err + ")"));
        return;
    }
    m_myFont.name = m_data;
    Build(mbFont, m_myFont);
}

void CqShaderCs::Read(engine::Fields& f) { f.Get("mat", mat); }

// The drawing layer copies frames straight to the screen; there is no
// full-screen material pass to run.
void CqShaderCs::Start() { engine::Log::Warning("全屏材质不可用: " + mat); }

// ------------------------------------------------------------------ followers

void GoTarget::Read(engine::Fields& f) { f.GetRef("target", target); }

void GoTarget::Update() {
    // Copies the position on each update; once the target is gone the object stays where it was
    // last put.
    if (Object* t = target.lock()) object()->SetPosition(t->position());
}

void PosTarget::Read(engine::Fields& f) {
    f.GetRef("target", target);
    f.GetRef("scaleTarget", scaleTarget);
}

// The two references work independently: one gives position and rotation, the other only the
// scale, and either may be missing.
void PosTarget::Follow() {
    if (Object* t = target.lock()) {
        object()->SetPosition(t->position());
        object()->SetRotation(t->rotation());
    }
    if (Object* s = scaleTarget.lock()) {
        float x = s->localScale().x;
        // The inverse cancels the other object's horizontal scale: 0.5 gives 2, and 4 gives 0.25.
        // Below 0.01 the result is held at 100, which avoids dividing by zero and joins smoothly
        // with 1 / 0.01; negative scales also give 100.
        object()->SetLocalScale({x < 0.01f ? 100.f : 1.f / x, 1, 1});
    }
}

void JianXianShow::Read(engine::Fields& f) { f.GetComponentRef("go", go); }

void JianXianShow::Start() {
    After(0.2f, [this] { Go(); });
}

void JianXianShow::Go() {
    auto* g = go.lock();
    if (!g) return;
    // Switched on before the fade, which changes only the alpha and would stay unseen on an
    // inactive object.
    g->object()->SetActive(true);
    tw::Fade(g, 1.f, 0.2f);
}

void RenderSort::Read(engine::Fields& f) {
    f.Get("sortName", sortName);
    f.Get("sortId", sortId);
}

void RenderSort::Start() {
    // Without a sprite renderer the sorting settings have no effect.
    if (auto* r = object()->GetComponent<ui::SpriteRenderer>()) {
        r->sortingLayerName = sortName;
        r->sortingOrder = sortId;
    }
}

// ------------------------------------------------------------------ bubble

void RobotBubble::OnEnable() {
    // Reopening the bubble while the old sequence still runs must stop that one, or its closing
    // callback would hide the bubble early.
    if (seq_) seq_->Kill();
    Ref<Object> r(object());
    auto seq = tw::MakeSequence();
    seq->Append(tw::ScaleTo(r, 1.f, 0.3f));
    // Scaling from 1 to 1 changes nothing and serves as a 0.6 s pause. With 0.3 s to grow and 0.1
    // s to shrink, the bubble is gone after one second.
    seq->Append(tw::ScaleTo(r, 1.f, 0.6f));
    seq->Append(tw::ScaleTo(r, 0.f, 0.1f));
    seq->AppendCallback([r] {
        // Deactivating, not destroying, lets the next activation run OnEnable and play the
        // sequence again from scale 0.
        if (Object* o = r.lock()) o->SetActive(false);
    });
    seq_ = seq;
}

void RotbotClick::Start() {
    L().bindTap(this, object(), [this](Object* go) { Click(go); }, "onClick");
}

void RotbotClick::Click(Object* go) {
    // Reacts only to a tap on this very object, and does nothing if it has no child to show.
    if (go == object())
        if (Object* c = FirstChild(object())) c->SetActive(true);
}

// ------------------------------------------------------------------ page-curl book

void PdBookPage::Read(engine::Fields& f) {
    f.Get("currentPaper", currentPaper);
    f.Get("PageFlipTime", PageFlipTime);
}

void PdBookPage::Awake() {
    OnMessage("BookClickR", [this] { BookClickR(); });
    OnMessage("BookClickL", [this] { BookClickL(); });
}

// Sets only the duration of the turn and leaves currentPaper alone: at paper 0 a right click turns
// in no time, at any other in 0.5 s.
void PdBookPage::BookClickR() { PageFlipTime = currentPaper == 0 ? 0.f : 0.5f; }

// For a left click it is papers 1 and 2 that turn at once; paper 0 and those from 3 up take 0.5 s.
void PdBookPage::BookClickL() { PageFlipTime = currentPaper == 1 || currentPaper == 2 ? 0.f : 0.5f; }
