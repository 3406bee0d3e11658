/*
 * Builds the one table of functions through which scene operations reach the rest of the game.
 * Defaults fills it with small forwarding lambdas, Table keeps the single instance, and get hands
 * out a reference that others may write to. Reset, which also runs on an engine reset, assigns a
 * fresh set of defaults over whatever was replaced. Links look up their owner when called, so the
 * table can exist before the play scene does; when the play-scene root or the inventory bar is
 * absent they do nothing or return null, and many of them log it once.
 */
#include "scene/GuiziLinks.h"

#include <set>

#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/SQLManager.h"
#include "core/GameManager.h"
#include "core/audioManager.h"
#include "core/gameSceneManager.h"
#include "core/reData.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/scenePanel_common.h"
#include "ui/helpPanel.h"
#include "ui/readItemData.h"
#include "ui/uiManager.h"

namespace {

// insert reports whether the text is new, so each distinct message is logged a single time. The
// set is static and Reset does not clear it, so a message already logged stays silent for the rest
// of the process.
void Missing(const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(what).second) engine::Log::Warning("scene operations: " + what + " is missing");
}

SQLManager& Sql() { return *SQLManager::GetInstance(); }

// The caller's name is part of the message, so a missing root is reported once per link, not once
// overall. The result can be null and has to be tested.
gameSceneManager* Gsm(const std::string& what) {
    auto* g = gameSceneManager::instance.lock();
    if (!g) Missing("the play-scene root (" + what + ")");
    return g;
}

// None of the lambdas captures anything; they find their target on each call. That leaves no
// stored pointer to go stale when a scene is replaced.
GuiziLinks Defaults() {
    GuiziLinks l;
    l.SaveOverGuiZi = [](int lv, int sc, int i, int v) { Sql().SaveOverGuiZi(lv, sc, i, v); };
    l.GetOverGuiZi = [](int lv, int sc, int i) { return Sql().GetOverGuiZi(lv, sc, i); };
    l.ChangeOPState = [](const std::string& n, int lv, int sc, bool o) { Sql().ChangeOPState(n, lv, sc, o); };
    l.GetOPState = [](const std::string& n, int lv, int sc, bool def) { return Sql().GetOPState(n, lv, sc, def); };
    // Writing takes the number as an int, while GetGuiZiState below takes it as a string, so
    // callers convert between the two.
    l.ChangeGuiZiState = [](int g, int lv, int sc, bool o) { Sql().ChangeGuiZiState(g, lv, sc, o); };
    l.GetGuiZiState = [](const std::string& g, int lv, int sc) { return Sql().GetGuiZiState(g, lv, sc); };
    // Scene comes before level here and in addDontCanOpenName, the reverse of the neighbouring
    // links. Both are ints, so swapped arguments would compile and store the name under the wrong
    // place.
    l.addCanOpenName = [](const std::string& n, int sc, int lv) { Sql().addCanOpenName(n, sc, lv); };
    l.addDontCanOpenName = [](const std::string& n, int sc, int lv) { Sql().addDontCanOpenName(n, sc, lv); };
    l.GetAllCanOpenName = [](int lv, int sc) { return Sql().GetAllCanOpenName(lv, sc); };
    l.GetAllDontCanOpenName = [](int lv, int sc) { return Sql().GetAllDontCanOpenName(lv, sc); };
    l.GetOtherInfo = [](const std::string& k, const std::string& def, int lv, int sc) {
        return Sql().GetOtherInfo(k, def, lv, sc);
    };
    l.SetOtherInfo = [](const std::string& k, const std::string& v, int lv, int sc) { Sql().SetOtherInfo(k, v, lv, sc); };
    l.ChangeGetItemState = [](const std::string& n, int lv, bool get) { Sql().ChangeGetItemState(n, lv, get); };
    l.GetGetItemState = [](const std::string& n, int lv) { return Sql().GetGetItemState(n, lv); };
    l.ChangePutItemState = [](const std::string& n, int lv, int sc, bool put) { Sql().ChangePutItemState(n, lv, sc, put); };
    l.GetPutItemState = [](const std::string& n, int lv, int sc) { return Sql().GetPutItemState(n, lv, sc); };
    l.ChangePutItemState_canGet = [](const std::string& k, int lv, int sc, const std::string& all) {
        Sql().ChangePutItemState_canGet(k, lv, sc, all);
    };
    l.GetPutItemState_canGet = [](const std::string& k, int lv, int sc, const std::string& def) {
        return Sql().GetPutItemState_canGet(k, lv, sc, def);
    };
    l.GetItemCount = [](const std::string& n) { return Sql().GetItemCount(n); };

    l.hasPlaySceneRoot = [] { return static_cast<bool>(gameSceneManager::instance); };
    l.registerGlobalOP = [](const std::string& k, engine::Object* o) {
        if (auto* g = Gsm("registerGlobalOP")) g->registerGlobalOP(k, o);
    };
    // Looks the root up directly instead of through Gsm, so asking without a play scene gives null
    // and no warning. FindGlobalOP and seleOBJ do the same; callers see no difference between "no
    // root" and "not found".
    l.FindGlobalOBJ = [](const std::string& k) -> engine::Object* {
        auto* g = gameSceneManager::instance.lock();
        return g ? g->FindGlobalOBJ(k) : nullptr;
    };
    l.FindGlobalOP = [](const std::string& k) -> engine::Object* {
        auto* g = gameSceneManager::instance.lock();
        return g ? g->FindGlobalOP(k) : nullptr;
    };
    l.useItem = [](const std::string& n, bool sound) {
        if (auto* g = Gsm("useItem")) g->useItem(n, sound);
    };
    l.getItem = [](engine::Object* item, const std::string& n, int uses) {
        if (auto* g = Gsm("getItem")) g->getItem(item, n, uses);
    };
    // Goes straight to the bar, not through the play-scene root as getItem does, and so depends on
    // uiManager alone.
    l.initAddItem = [](const std::string& n) {
        if (auto* u = uiManager::instance.lock())
            u->initAddItem(n);
        else
            Missing("the inventory bar");
    };
    l.ClearselectItem = [] {
        if (auto* g = Gsm("ClearselectItem")) g->ClearselectItem();
    };
    l.seleOBJ = []() -> engine::Object* {
        auto* g = gameSceneManager::instance.lock();
        return g ? g->GetSelectOBJ() : nullptr;
    };
    // Steps back through the play-scene root and does nothing without one; panelLastPanel further
    // down calls PanelManager directly and does not need the root.
    l.lastPanel = [](bool showInit, bool dele) {
        if (auto* g = Gsm("lastPanel")) g->lastPanel(showInit, dele);
    };
    l.hudObject = []() -> engine::Object* {
        auto* u = uiManager::instance.lock();
        return u ? u->object() : nullptr;
    };

    l.GetPanel = [](const std::string& n) { return PanelManager::GetPanel(n); };
    // A view without scenePanel_common, or whose root is not set, acts as its own root. A null
    // view gives null back.
    l.sceneViewRoot = [](engine::Object* view) -> engine::Object* {
        auto* v = view ? view->GetComponent<scenePanel_common>() : nullptr;
        if (v && v->root) return v->root.lock();
        return view;
    };
    l.changeCurPage = [](int page) { helpPanel::changeCurPage(page); };
    l.showCLP = [](const std::string& n) { GameManager::showCLP(n); };
    l.getMiaoshuInfo = [](const std::string& n) { return readItemData::getMiaoshuInfo(n); };
    l.setUiShow = [](bool shown) { PanelManager::SetCloseUpShown(shown); };

    l.bindTap = [](engine::Object* go, std::function<void(engine::Object*)> handler, const std::string& nType) {
        if (nType == "ButtononClick") go->GetOrAddComponent<ui::Button>();
        NewEventInterface::AddOnEvent(go, std::move(handler), nType);
    };

    // Close-ups use UI images, scene views may use sprite renderers.
    l.hasPicture = [](engine::Object* go) {
        return go && (go->GetComponent<ui::Image>() || go->GetComponent<ui::SpriteRenderer>());
    };
    // The Image is asked first, so it decides when an object carries both kinds of picture. An
    // object with neither, or a null one, reads as fully opaque.
    l.pictureAlpha = [](engine::Object* go) {
        if (auto* i = go ? go->GetComponent<ui::Image>() : nullptr) return i->alpha();
        if (auto* s = go ? go->GetComponent<ui::SpriteRenderer>() : nullptr) return s->color.a;
        return 1.f;
    };
    // Two separate tests, not an else: an object with both an Image and a SpriteRenderer has both
    // changed, which keeps them in step. setPictureColor works the same way.
    l.setPictureAlpha = [](engine::Object* go, float a) {
        if (auto* i = go ? go->GetComponent<ui::Image>() : nullptr) i->SetAlpha(a);
        if (auto* s = go ? go->GetComponent<ui::SpriteRenderer>() : nullptr) s->color.a = a;
    };
    l.setPictureColor = [](engine::Object* go, float r, float g, float b, float a) {
        if (auto* i = go ? go->GetComponent<ui::Image>() : nullptr) i->SetColor(engine::Color{r, g, b, a});
        if (auto* s = go ? go->GetComponent<ui::SpriteRenderer>() : nullptr) s->color = {r, g, b, a};
    };
    // Works on a UI Image only; a SpriteRenderer gives false. Both tests come before the first
    // change, so on false the old picture and its size are untouched.
    l.showSprite = [](engine::Object* go, const std::string& path) {
        auto* i = go ? go->GetComponent<ui::Image>() : nullptr;
        if (!i) return false;
        auto sprite = engine::Resources::LoadSprite(path);
        if (!sprite) return false;
        // The sprite has to be in place before SetNativeSize, which would otherwise size the
        // object without the new picture.
        i->SetSprite(std::move(sprite));
        i->SetNativeSize();
        return true;
    };
    l.setText = [](engine::Object* go, const std::string& text) {
        if (auto* t = go ? go->GetComponent<ui::Text>() : nullptr) t->SetText(text);
    };
    // Empty text is returned both for an object without a Text component and for a Text that is
    // empty.
    l.getText = [](engine::Object* go) {
        auto* t = go ? go->GetComponent<ui::Text>() : nullptr;
        return t ? t->text() : std::string();
    };
    // The result is one of three fixed words, and all three Chinese settings fold into "zh".
    // Callers should compare with "zh" and "ja" and treat everything else alike, since
    // PlaySceneLinks::Connect uses a different word for the rest.
    l.systemLanguage = [] {
        switch (engine::App::systemLanguage()) {
            case engine::SystemLanguage::Chinese:
            case engine::SystemLanguage::ChineseSimplified:
            case engine::SystemLanguage::ChineseTraditional: return std::string("zh");
            case engine::SystemLanguage::Japanese: return std::string("ja");
            default: return std::string("other");
        }
    };

    l.playSound = [](const std::string& path) { audioManager::GetInstance()->PlaySoundEffect(path); };
    l.playMainMusic = [](const std::string& path) { audioManager::GetInstance()->PlayMainMuisc(path); };

    // Null means the root is absent or whatever its showPanel returned, so the result needs a test
    // before use.
    l.showPanel = [](const std::string& n, bool hideLast, bool autoDestroy) -> engine::Object* {
        auto* g = Gsm("showPanel");
        return g ? g->showPanel(n, hideLast, autoDestroy) : nullptr;
    };
    l.panelLastPanel = [](bool showInit, bool dele) { PanelManager::lastPanel(showInit, dele); };
    l.LoadOther = [](const std::string& path, engine::Object* parent) { return PanelManager::LoadOther(path, parent); };
    l.showDead = [](int s, int t, const std::string& k, float v) { GameManager::showDead(s, t, k, v); };
    l.showTalk = [](int id, std::function<void()> cb, const std::string& root) {
        GameManager::showTalk(id, std::move(cb), root);
    };
    l.showMessage = [](const std::string& t, const std::string& m) { GameManager::showMessage(t, m, nullptr); };
    l.loadLevel = [](int level) { GameManager::GetInstance()->loadLevel(level); };
    l.goHome = [](const std::string& n) { GameManager::GetInstance()->goHome(n); };
    l.loadScene = [](const std::string& n) { engine::SceneManager::LoadSceneAsync(n); };
    l.getGoldCount = [] { return GameManager::getGoldCount(); };
    l.setGoldCount = [](int add) { GameManager::setGoldCount(add); };
    l.showCJ = [](const std::string& id) { GameManager::showCJ(id); };
    l.heidInventory = [] {
        if (auto* u = uiManager::instance.lock())
            u->heidInventory();
        else
            Missing("the inventory bar");
    };
    l.clearAllData = [] { reData::clearAllData(); };
    return l;
}

// A static inside a function is built on the first call, so the table is ready even when other
// static initialisers ask for it.
GuiziLinks& Table() {
    static GuiziLinks links = Defaults();
    return links;
}

// The variable exists for its initialiser, which registers the reset hook during static
// initialisation; the returned true merely gives it a value. Without it, links replaced in one
// engine run would carry over into the next.
[[maybe_unused]] const bool kReset = [] {
    engine::Engine::OnReset([] { GuiziLinks::Reset(); });
    return true;
}();

}  // namespace

GuiziLinks& GuiziLinks::get() { return Table(); }

// Assigns into the existing table, so references from get() stay valid, but every replaced link is
// lost, including those set by PlaySceneLinks::Connect, which has to run again afterwards.
void GuiziLinks::Reset() { Table() = Defaults(); }
