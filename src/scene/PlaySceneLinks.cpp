/*
 * Points a large part of the shared GuiziLinks table at the play scene's state store, root object,
 * inventory bar, panels and pictures. Connect overwrites the links in place, and those it does not
 * assign, such as FindGlobalOP, showCLP, showPanel and the sound links, keep what they held
 * before. Compared with the defaults, a missing root or bar is passed over without a log entry.
 * GuiziLinks::Reset undoes all of it, so Connect has to run after a reset, not before.
 */
#include "scene/PlaySceneLinks.h"

#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/SQLManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/GuiziLinks.h"
#include "scene/scenePanel_common.h"
#include "ui/readItemData.h"
#include "ui/uiManager.h"

using engine::Object;

namespace {
SQLManager* S() { return SQLManager::GetInstance(); }
// Null while there is no play-scene root. It is looked up on each call and each link below tests
// it, so none of them holds on to a root from an earlier scene.
gameSceneManager* Root() { return gameSceneManager::instance.lock(); }
}  // namespace

// Can be called repeatedly: it only assigns captureless lambdas, so a second call leaves the same
// table. A link replaced by someone else beforehand is overwritten if it is among those set here.
void PlaySceneLinks::Connect() {
    GuiziLinks& l = GuiziLinks::get();

    // The state links pass their arguments on unchanged, so the order of level and scene is the
    // one SQLManager expects.
    l.SaveOverGuiZi = [](int lv, int sc, int i, int v) { S()->SaveOverGuiZi(lv, sc, i, v); };
    l.GetOverGuiZi = [](int lv, int sc, int i) { return S()->GetOverGuiZi(lv, sc, i); };
    l.ChangeOPState = [](const std::string& n, int lv, int sc, bool o) { S()->ChangeOPState(n, lv, sc, o); };
    l.GetOPState = [](const std::string& n, int lv, int sc, bool def) { return S()->GetOPState(n, lv, sc, def); };
    l.ChangeGuiZiState = [](int g, int lv, int sc, bool o) { S()->ChangeGuiZiState(g, lv, sc, o); };
    l.GetGuiZiState = [](const std::string& g, int lv, int sc) { return S()->GetGuiZiState(g, lv, sc); };
    // Here and in the next link the scene comes first and the level second, unlike the links
    // around them. The compiler cannot catch a swap, as both are ints.
    l.addCanOpenName = [](const std::string& n, int sc, int lv) { S()->addCanOpenName(n, sc, lv); };
    l.addDontCanOpenName = [](const std::string& n, int sc, int lv) { S()->addDontCanOpenName(n, sc, lv); };
    l.GetAllCanOpenName = [](int lv, int sc) { return S()->GetAllCanOpenName(lv, sc); };
    l.GetAllDontCanOpenName = [](int lv, int sc) { return S()->GetAllDontCanOpenName(lv, sc); };
    l.GetOtherInfo = [](const std::string& k, const std::string& def, int lv, int sc) {
        return S()->GetOtherInfo(k, def, lv, sc);
    };
    l.SetOtherInfo = [](const std::string& k, const std::string& v, int lv, int sc) { S()->SetOtherInfo(k, v, lv, sc); };
    l.ChangeGetItemState = [](const std::string& n, int lv, bool get) { S()->ChangeGetItemState(n, lv, get); };
    l.GetGetItemState = [](const std::string& n, int lv) { return S()->GetGetItemState(n, lv); };
    l.ChangePutItemState = [](const std::string& n, int lv, int sc, bool put) { S()->ChangePutItemState(n, lv, sc, put); };
    l.GetPutItemState = [](const std::string& n, int lv, int sc) { return S()->GetPutItemState(n, lv, sc); };
    l.ChangePutItemState_canGet = [](const std::string& k, int lv, int sc, const std::string& all) {
        S()->ChangePutItemState_canGet(k, lv, sc, all);
    };
    l.GetPutItemState_canGet = [](const std::string& k, int lv, int sc, const std::string& def) {
        return S()->GetPutItemState_canGet(k, lv, sc, def);
    };
    l.GetItemCount = [](const std::string& n) { return S()->GetItemCount(n); };

    // Lets callers tell a missing root from a failed search, which both show as null in
    // FindGlobalOBJ and seleOBJ.
    l.hasPlaySceneRoot = [] { return Root() != nullptr; };
    l.registerGlobalOP = [](const std::string& key, Object* obj) {
        if (auto* r = Root()) r->registerGlobalOP(key, obj);
    };
    l.FindGlobalOBJ = [](const std::string& key) -> Object* {
        auto* r = Root();
        return r ? r->FindGlobalOBJ(key) : nullptr;
    };
    l.useItem = [](const std::string& n, bool sound) {
        if (auto* r = Root()) r->useItem(n, sound);
    };
    // item is the object shown for the pick-up and may be null, for example when GetItem_op finds
    // no "itemGet" child; it is handed on without a test.
    l.getItem = [](Object* item, const std::string& n, int times) {
        if (auto* r = Root()) r->getItem(item, n, times);
    };
    // Needs the bar, not the root: without a uiManager the name is dropped.
    l.initAddItem = [](const std::string& n) {
        if (auto* bar = uiManager::instance.lock()) bar->initAddItem(n);
    };
    l.ClearselectItem = [] {
        if (auto* r = Root()) r->ClearselectItem();
    };
    l.seleOBJ = []() -> Object* {
        auto* r = Root();
        return r ? r->GetSelectOBJ() : nullptr;
    };
    l.lastPanel = [](bool showInit, bool dele) {
        if (auto* r = Root()) r->lastPanel(showInit, dele);
    };
    l.hudObject = []() -> Object* {
        auto* bar = uiManager::instance.lock();
        return bar ? bar->object() : nullptr;
    };
    l.GetPanel = [](const std::string& name) -> Object* { return PanelManager::GetPanel(name); };
    // Falls back to the view itself when it has no scenePanel_common or no root set, so a plain
    // panel can be searched like a scene view.
    l.sceneViewRoot = [](Object* view) -> Object* {
        auto* sv = view ? view->GetComponent<scenePanel_common>() : nullptr;
        return sv && sv->root ? sv->root.lock() : view;
    };
    l.getMiaoshuInfo = [](const std::string& item) { return readItemData::getMiaoshuInfo(item); };
    // Sets the PanelManager flag directly, where the default link calls SetCloseUpShown.
    l.setUiShow = [](bool shown) { PanelManager::isUiShow = shown; };

    l.bindTap = [](Object* go, std::function<void(Object*)> handler, const std::string& nType) {
        NewEventInterface::AddOnEvent(go, std::move(handler), nType);
    };

    l.hasPicture = [](Object* go) {
        return go && (go->GetComponent<ui::Image>() || go->GetComponent<ui::SpriteRenderer>());
    };
    // Image before SpriteRenderer, and 1 for an object with no picture, so a fade that starts from
    // this value begins fully visible.
    l.pictureAlpha = [](Object* go) {
        if (auto* i = go ? go->GetComponent<ui::Image>() : nullptr) return i->alpha();
        if (auto* s = go ? go->GetComponent<ui::SpriteRenderer>() : nullptr) return s->color.a;
        return 1.f;
    };
    // Changes both components when an object has both; an else here would leave the SpriteRenderer
    // at its old alpha.
    l.setPictureAlpha = [](Object* go, float a) {
        if (auto* i = go ? go->GetComponent<ui::Image>() : nullptr) i->SetAlpha(a);
        if (auto* s = go ? go->GetComponent<ui::SpriteRenderer>() : nullptr) s->color.a = a;
    };
    l.setPictureColor = [](Object* go, float r, float g, float b, float a) {
        if (auto* i = go ? go->GetComponent<ui::Image>() : nullptr) i->SetColor({r, g, b, a});
        if (auto* s = go ? go->GetComponent<ui::SpriteRenderer>() : nullptr) s->color = {r, g, b, a};
    };
    // Loads the sprite before looking for the Image, so the path is loaded even for an object that
    // cannot show it. False leaves the object as it was.
    l.showSprite = [](Object* go, const std::string& path) {
        auto sprite = engine::Resources::LoadSprite(path);
        auto* i = go ? go->GetComponent<ui::Image>() : nullptr;
        if (!sprite || !i) return false;
        i->SetSprite(sprite);
        i->SetNativeSize();
        return true;
    };
    l.setText = [](Object* go, const std::string& text) {
        if (auto* t = go ? go->GetComponent<ui::Text>() : nullptr) t->SetText(text);
    };
    // A missing object or Text component gives an empty string, so callers can compare the result
    // without a null test.
    l.getText = [](Object* go) {
        auto* t = go ? go->GetComponent<ui::Text>() : nullptr;
        return t ? t->text() : std::string();
    };
    l.systemLanguage = [] {
        switch (engine::App::systemLanguage()) {
            case engine::SystemLanguage::Chinese:
            case engine::SystemLanguage::ChineseSimplified:
            case engine::SystemLanguage::ChineseTraditional: return std::string("zh");
            case engine::SystemLanguage::Japanese: return std::string("ja");
            // Any language other than Chinese or Japanese becomes "en", while the default table
            // says "other". A test for either word would therefore depend on whether Connect has
            // run.
            default: return std::string("en");
        }
    };
}
