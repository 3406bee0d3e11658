/*
 * Runs the title screen: it finds its buttons, routes their presses to one handler and hands the
 * actual work to the managers. Awake registers the "Click" message, and Start then binds each
 * button to send that message to the panel's own object. Click compares the pressed object with
 * the stored references and picks the action. Two delayed steps in Start begin the music and move
 * the start button to another canvas. The static instance lets other code reach the screen and is
 * cleared on destruction and on an engine reset.
 */
#include "ui/homePanel.h"

#include "core/PrefKeys.h"
#include "core/EventInterface.h"
#include "core/GameInfoDataManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/SQLiteTT.h"
#include "core/audioManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "services/PlatformLoginManager.h"
#include "ui/uiManager.h"

ENGINE_COMPONENT(homePanel, "homePanel");

using engine::Log;
using engine::Object;
using engine::Ref;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::OnReset([] { homePanel::instance = Ref<homePanel>(); });
    return true;
}();

constexpr float kMusicDelay = 1;
constexpr float kStartButtonDelay = 3;
}  // namespace

void homePanel::Read(engine::Fields& f) {
    f.GetRef("root", root);
    f.GetRef("start_btn", start_btn);
    f.GetRef("MoreGame_btn", MoreGame_btn);
    f.GetRef("dianZan_btn", dianZan_btn);
    f.GetRef("removeAd_btn", removeAd_btn);
}

void homePanel::Awake() {
    OnMessage("Click", [this](const std::any& a) {
        // A payload that is not an Object* gives null here and is ignored. Registered in Awake, so
        // the handler exists before Start binds the buttons.
        if (auto* go = std::any_cast<Object*>(&a)) Click(*go);
    });
}

void homePanel::Start() {
    instance = this;
    // Called for their effect alone, with the results dropped, so that both singletons exist
    // before the rest of the screen is set up.
    ad_SQL::GetInstance();
    PanelManager::GetInstance();

    Object* self = object();
    // Looks up a part by path. A part that is not found is logged and comes back as an empty Ref,
    // which the later steps test, so one absent button does not stop the others from being bound.
    auto child = [&](const char* path) {
        Object* o = self->FindChild(path);
        if (!o) Log::Error(std::string("homePanel: 没有找到 ") + path);
        return Ref<Object>(o);
    };
    voice_btn = child("root/voice_btn");
    about_btn = child("root/about_btn");
    reData_btn = child("root/reData_btn");
    feaceBook_btn = child("root/feaceBook_btn");
    wb_btn = child("root/wb_btn");
    shareBtn = child("root/share_btn");
    if (Object* g = child("root/Gold/Text").lock()) goldText = g->GetComponent<ui::Text>();
    if (!goldText) Log::Error("homePanel: 没有找到金币文字 root/Gold/Text");

    // Binding alone does nothing for a new button: it needs an entry here and a branch in Click.
    for (const Ref<Object>* b : {&start_btn, &MoreGame_btn, &dianZan_btn, &removeAd_btn, &voice_btn, &about_btn,
                                 &reData_btn, &feaceBook_btn, &wb_btn, &shareBtn}) {
        if (Object* o = b->lock()) EventInterface::AddOnEvent(o, self, "Click", "onClick");
    }

    // Other builds ask the more-games list here; this build has none.

    After(kMusicDelay, [] {
        // The preference is read when the delay ends, not when the screen starts, so a track
        // chosen in between is the one played.
        audioManager::GetInstance()->PlayMainMuisc(engine::Prefs::GetString(PrefKeys::MainMuisc, "music/mainMusic"));
    });
    upDataGold();
    // Above "Canvas_ui" the start button stays visible over panels opened in the screen.
    After(kStartButtonDelay, [this] {
        // Both objects are looked up when the delay ends, since either may be gone by then.
        Object* btn = start_btn.lock();
        Object* canvas = Object::Find("Canvas_ui");
        if (btn && canvas) btn->SetParent(canvas, true);
        else Log::Error("homePanel: 没有找到 start_btn 或 Canvas_ui");
    });
}

void homePanel::OnDestroy() {
    // If another title screen has already registered itself, its entry must survive the end of
    // this one.
    if (instance.lock() == this) instance = Ref<homePanel>();
}

void homePanel::show() {
    if (Object* r = root.lock()) r->SetActive(true);
}

void homePanel::initInventory() {
    uiManager* bar = uiManager::instance.lock();
    if (!bar) {
        Log::Info("homePanel: 没有道具栏，不恢复保留的道具");
        return;
    }
    const std::string kept = GameInfoDataManager::GetInstance()->GetAllDontDestoryInventory();
    size_t from = 0;
    // Splits the list at commas and drops empty pieces: "a,,b," adds a and b. A last piece without
    // a comma ends at the end of the text, and from then becomes size + 1, which ends the loop.
    while (from <= kept.size()) {
        size_t comma = kept.find(',', from);
        if (comma == std::string::npos) comma = kept.size();
        if (comma > from) bar->initAddItem(kept.substr(from, comma - from));
        from = comma + 1;
    }
}

void homePanel::hied() {
    if (Object* r = root.lock()) r->SetActive(false);
}

void homePanel::upDataGold() {
    // Through the instance: on a fresh run this makes GameManager, whose first
    // frame counts the start and may ask for a rating while the player stays here.
    GameManager* gm = GameManager::GetInstance();
    // The instance is fetched above whether or not the label was found, so the effect described
    // there does not depend on the text.
    if (ui::Text* t = goldText.lock()) t->SetText(std::to_string(gm->getGoldCount()));
}

void homePanel::Click(Object* go) {
    // Comes before the null test, so the sound is heard for a press without an object too.
    audioManager::GetInstance()->PlaySoundEffect("music/btnCommon");
    if (!go) return;
    auto is = [go](const Ref<Object>& b) { return b && b.lock() == go; };
    if (is(start_btn)) {
        // The office opens from the callback, so the screen stays as it is until the login manager
        // calls it.
        script::Manager::PlatformLoginManager::GetInstance()->Login(
            [] { GameManager::GetInstance()->goHome("office"); });
    } else if (is(removeAd_btn)) {
        GameManager::showStore();
    } else if (is(MoreGame_btn)) {
        GameManager::moGame();
    } else if (is(dianZan_btn)) {
        GameManager::goToPJ();
    } else if (is(voice_btn)) {
        PanelManager::LoadOther("Prefabs/public/voicePanel", object());
    } else if (is(about_btn)) {
        PanelManager::LoadOther("Prefabs/public/aboutPanel", object());
    } else if (is(reData_btn)) {
        PanelManager::LoadOther("Prefabs/public/reData", object());
    } else if (is(feaceBook_btn)) {
        engine::App::OpenURL(engine::App::settings().socialPageUrl);
    } else if (is(wb_btn)) {
        GameManager::goToWB();
    } else if (is(shareBtn)) {
        PanelManager::LoadOther("Prefabs/public/sharePanel", object());
    }
}

void homePanel::callbc(bool isOk) {
    // The panel with the list opens here and not in Click, which only calls moGame. A false result
    // leaves the screen unchanged.
    if (isOk) PanelManager::LoadOther("Prefabs/public/moreGamePanel", object());
}
