/*
 * Drives close-ups for the selected inventory item, whose name decides which picture, description
 * or piece appears. The "show" message, registered in Awake, refreshes a panel, and most panels
 * also call show() from Start so that a freshly built one fills itself. In the two animated
 * picture panels, OnEnable grows the picture and then reveals the return button; a tap on it runs
 * Click, which shrinks the picture before over() steps back to the panel below. The combining
 * panel instead turns pieces on one by one and closes itself once the set is complete.
 */
#include "scene/itemShow.h"

#include "core/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "scene/GuiziLinks.h"
#include "scene/guiziAnim.h"
#include "scene/putItemCore.h"

ENGINE_COMPONENT(common_show_zhi, "common_show_zhi");
ENGINE_COMPONENT(common_show_look, "common_show_look");
ENGINE_COMPONENT(zhi1OBJCC, "zhi1OBJCC");
ENGINE_COMPONENT(EventItemShow, "EventItemShow");
ENGINE_COMPONENT(event_sui, "event_sui");

namespace {

GuiziLinks& L() { return GuiziLinks::get(); }

// The return button appears only when the growth has finished, so the panel can't be closed
// halfway through opening. The callback holds a Ref and locks it, because the button may be gone
// by then.
void GrowImage(engine::Component* owner, engine::Object* image, engine::Ref<engine::Object> ret) {
    guiziAnim::ScaleTo(owner, image, 1, GameManager::sceneAnimTime, guiziAnim::Ease::OutBack, [ret] {
        if (auto* r = ret.lock()) r->SetActive(true);
    });
}

void ShrinkImage(engine::Component* owner, engine::Object* image, engine::Object* ret, std::function<void()> done) {
    // Hiding the button before the animation starts keeps a second tap from starting another close
    // while the picture shrinks.
    if (ret) ret->SetActive(false);
    L().playSound("music/btnCommon");
    // With no picture there is nothing to wait for, so the close step runs at once and the panel
    // can still be left.
    if (!image) {
        done();
        return;
    }
    guiziAnim::ScaleTo(owner, image, 0, 0.2f, guiziAnim::Ease::InBack, std::move(done));
}

}  // namespace

// ------------------------------------------------------------------ common_show_zhi

void common_show_zhi::Awake() {
    OnMessage("show", [this] { show(); });
    OnMessage("Click", [this](const std::any& a) {
        // The payload must hold exactly an engine::Object*; anything else becomes null, which
        // Click ignores.
        engine::Object* go = a.type() == typeid(engine::Object*) ? std::any_cast<engine::Object*>(a) : nullptr;
        Click(go);
    });
}

void common_show_zhi::OnEnable() {
    // Falls back to a lookup by name, so this works whether or not Start has filled in the members
    // yet.
    engine::Object* img = image ? image.get() : object()->FindChild("image");
    // The dimming and the zero scale are set on the first enable only. Later enables rely on the
    // closing animation having left the picture at scale 0, ready to grow again.
    if (firstEnable_) {
        firstEnable_ = false;
        L().setPictureAlpha(object(), 0.7f);
        if (img) img->SetLocalScale({0, 0, 1});
    }
    GrowImage(this, img, btn_return ? btn_return : engine::Ref<engine::Object>(object()->FindChild("return")));
}

void common_show_zhi::Start() {
    btn_return = object()->FindChild("return");
    if (btn_return) {
        btn_return->SetActive(false);  // shown when the picture has grown in
        L().bindTap(this, btn_return.get(), [this](engine::Object* go) { Click(go); }, "onClick");
    }
    image = object()->FindChild("image");
    miaoshu = object()->FindChild("miaoshu");
    isInit = true;
    show();
}

// Does nothing until Start has resolved the child objects; Start then calls it itself, so a
// message that came too early loses nothing.
void common_show_zhi::show() {
    if (!isInit) return;
    engine::Object* sel = putItemCore::Selected();
    if (!sel) return;
    const std::string& name = sel->name();
    if (miaoshu) L().setText(miaoshu.get(), L().getMiaoshuInfo(name));
    if (!image) return;
    // Tries the folder of the current level first, then the one of level 1. On level 3 an item
    // "knife" is looked up as "item3/knife", then "item1/knife", and the miss is logged only when
    // both fail.
    if (!L().showSprite(image.get(), "item" + std::to_string(GameManager::cur_level) + "/" + name) &&
        !L().showSprite(image.get(), "item1/" + name))
        engine::Log::Info("没有找到资源" + name);
}

void common_show_zhi::Click(engine::Object* go) {
    // The sender must be the bound return button. A null sender is rejected first, since it would
    // otherwise equal an unresolved button.
    if (!go || go != btn_return.lock()) return;
    ShrinkImage(this, image.lock(), go, [this] { over(); });
}

void common_show_zhi::over() { L().lastPanel(false, false); }

// ------------------------------------------------------------------ common_show_look

void common_show_look::Awake() {
    OnMessage("show", [this] { show(); });
    OnMessage("Click", [this](const std::any& a) {
        Click(a.type() == typeid(engine::Object*) ? std::any_cast<engine::Object*>(a) : nullptr);
    });
}

void common_show_look::OnEnable() {
    engine::Object* img = object()->FindChild("image");
    L().setPictureAlpha(object(), 0.7f);
    if (img) img->SetLocalScale({0, 0, 1});
    GrowImage(this, img, engine::Ref<engine::Object>(object()->FindChild("return")));
}

void common_show_look::Start() {
    btn_return = object()->FindChild("return");
    if (btn_return) {
        btn_return->SetActive(false);
        L().bindTap(this, btn_return.get(), [this](engine::Object* go) { Click(go); }, "onClick");
    }
    image = object()->FindChild("image");
    show();
}

void common_show_look::show() {
    engine::Object* sel = putItemCore::Selected();
    // Only Start sets image, so a "show" that comes before it ends here.
    if (!sel || !image) return;
    const std::string& name = sel->name();
    // Items without "LookItem" in their name leave the picture as it was. Unlike the note panel
    // above, there is no fallback to level 1.
    if (name.find("LookItem") == std::string::npos) return;
    if (!L().showSprite(image.get(), "item" + std::to_string(GameManager::cur_level) + "/" + name))
        engine::Log::Info("没有找到资源" + name);
}

void common_show_look::Click(engine::Object* go) {
    if (!go || go != btn_return.lock()) return;
    ShrinkImage(this, image.lock(), go, [this] { over(); });
}

void common_show_look::over() { L().lastPanel(false, false); }

// ------------------------------------------------------------------ zhi1OBJCC

void zhi1OBJCC::Awake() {
    OnMessage("show", [this] { show(); });
    OnMessage("Click", [this](const std::any& a) {
        Click(a.type() == typeid(engine::Object*) ? std::any_cast<engine::Object*>(a) : nullptr);
    });
}

void zhi1OBJCC::Start() {
    btn_return = object()->FindChild("return");
    image = object()->FindChild("image");
    show();
    if (btn_return) L().bindTap(this, btn_return.get(), [this](engine::Object* go) { Click(go); }, "onClick");
}

void zhi1OBJCC::show() {
    engine::Object* sel = putItemCore::Selected();
    if (!sel || !image) return;
    const std::string& name = sel->name();
    if (name.find("L2_lianaiglzhi") == std::string::npos) return;
    std::string lang = L().systemLanguage();
    // Chinese and Japanese have their own pictures and every other language shares "_u": with the
    // system in French, "L2_lianaiglzhi1" loads "rj/L2_lianaiglzhi1_u".
    std::string suffix = lang == "zh" ? "_c" : lang == "ja" ? "_r" : "_u";
    if (!L().showSprite(image.get(), "rj/" + name + suffix)) engine::Log::Info("没有找到资源" + name);
}

void zhi1OBJCC::Click(engine::Object* go) {
    if (!go || go != btn_return.lock()) return;
    L().playSound("music/btnCommon");
    // Outside a chapter the note was opened without the panel stack.
    if (GameManager::cur_level == GameManager::Home_level)
        engine::Object::Destroy(object());
    else
        L().lastPanel(false, false);
}

// ------------------------------------------------------------------ EventItemShow

void EventItemShow::Awake() { OnMessage("show", [this] { show(); }); }

// Looks the text object up on every call, so it needs no Start. With nothing selected the old text
// stays.
void EventItemShow::show() {
    miaoshu = object()->FindChild("miaoshu");
    engine::Object* sel = putItemCore::Selected();
    if (miaoshu && sel) L().setText(miaoshu.get(), L().getMiaoshuInfo(sel->name()));
}

// ------------------------------------------------------------------ event_sui

void event_sui::Read(engine::Fields& f) {
    baseGuizi::Read(f);
    f.Get("ContainsName", ContainsName);
    f.Get("GetItemName", GetItemName);
    f.Get("useItemCount", useItemCount);
}

void event_sui::Awake() {
    baseGuizi::Awake();
    OnMessage("show", [this] { show(); });
}

void event_sui::Start() {
    btn_return = object()->FindChild("return11");
    if (btn_return) BindTap(btn_return.get(), [this](engine::Object* tr) { Click11(tr); });
    show();
}

// Turns on the piece under root that has the same name as the selected item, so the children of
// root must be named after the items.
void event_sui::show() {
    if (isOver) return;
    std::string name = putItemCore::SelectedName();
    // An empty ContainsName would be found in every name, hence the separate test.
    if (!ContainsName.empty() && name.find(ContainsName) != std::string::npos) {
        if (engine::Object* piece = object()->FindChild("root/" + name)) piece->SetActive(true);
    }
    check();
}

void event_sui::check() {
    engine::Object* root = object()->FindChild("root");
    if (!root || isOver) return;
    // A single hidden child means a piece is still to come. The child states are the only record
    // of progress kept here.
    for (engine::Object* c : root->Children())
        if (!c->activeSelf()) return;
    // Piece names are the common part plus a number from 1: "piece" with a useItemCount of 3
    // consumes "piece1", "piece2" and "piece3". A count of 0 consumes nothing.
    for (int i = 1; i <= useItemCount; ++i) L().useItem(ContainsName + std::to_string(i), true);
    root->SetActive(false);
    L().getItem(object()->FindChild("key"), GetItemName, 1);
    // Set before onOpen and the panel change, so a "show" that arrives during either can't consume
    // the pieces or give the item a second time.
    isOver = true;
    onOpen();
    L().lastPanel(false, false);
}

void event_sui::Click11(engine::Object* tr) {
    if (!tr || tr != btn_return.lock()) return;
    L().playSound("music/btnCommon");
    L().lastPanel(false, false);
}
