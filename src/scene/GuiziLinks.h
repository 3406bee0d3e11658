#pragma once
// Every call the scene operations make into the rest of the game: the state
// facade, the play-scene root and its inventory bar, the panel stack, the hint
// viewer, pictures, texts, taps and sound. Keeping them in one table keeps the
// operations free of those classes' headers, lets each link be pointed at its
// owner in one place, and lets tests record what the operations ask for.
//
// The defaults (GuiziLinks.cpp) call the real owners; a service that is not
// there (no play-scene root, no hint viewer yet) is logged once and skipped.
#include <functional>
#include <string>

#include "platform/engine/Object.h"

struct GuiziLinks {
    // ---- state facade (keys per chapter and scene)
    std::function<void(int level, int scene, int index, int value)> SaveOverGuiZi;
    std::function<int(int level, int scene, int index)> GetOverGuiZi;
    std::function<void(const std::string& opName, int level, int scene, bool open)> ChangeOPState;
    std::function<bool(const std::string& opName, int level, int scene, bool def)> GetOPState;
    std::function<void(int guiziName, int level, int scene, bool open)> ChangeGuiZiState;
    std::function<int(const std::string& guiziName, int level, int scene)> GetGuiZiState;
    // Name first, then scene, then chapter.
    std::function<void(const std::string& name, int scene, int level)> addCanOpenName;
    std::function<void(const std::string& name, int scene, int level)> addDontCanOpenName;
    std::function<std::string(int level, int scene)> GetAllCanOpenName;
    std::function<std::string(int level, int scene)> GetAllDontCanOpenName;
    std::function<std::string(const std::string& key, const std::string& def, int level, int scene)> GetOtherInfo;
    std::function<void(const std::string& key, const std::string& value, int level, int scene)> SetOtherInfo;
    std::function<void(const std::string& item, int level, bool isGet)> ChangeGetItemState;
    std::function<bool(const std::string& item, int level)> GetGetItemState;
    std::function<void(const std::string& item, int level, int scene, bool isPut)> ChangePutItemState;
    std::function<bool(const std::string& item, int level, int scene)> GetPutItemState;
    std::function<void(const std::string& key, int level, int scene, const std::string& all)> ChangePutItemState_canGet;
    std::function<std::string(const std::string& key, int level, int scene, const std::string& def)>
        GetPutItemState_canGet;
    // Uses left of the item in the current chapter, 0 when not held.
    std::function<int(const std::string& item)> GetItemCount;

    // ---- play-scene root and inventory bar
    std::function<bool()> hasPlaySceneRoot;
    std::function<void(const std::string& key, engine::Object* obj)> registerGlobalOP;
    std::function<engine::Object*(const std::string& key)> FindGlobalOBJ;
    std::function<engine::Object*(const std::string& key)> FindGlobalOP;
    std::function<void(const std::string& name, bool sound)> useItem;
    // item may be null (no fly-in).
    std::function<void(engine::Object* item, const std::string& name, int useTimes)> getItem;
    std::function<void(const std::string& name)> initAddItem;
    std::function<void()> ClearselectItem;
    // The selected bar slot (named as the item), or null.
    std::function<engine::Object*()> seleOBJ;
    std::function<void(bool showInit, bool dele)> lastPanel;
    // Parent of flying icons (the bar's HUD object).
    std::function<engine::Object*()> hudObject;

    // ---- panels, scene views, hints, clue cards
    std::function<engine::Object*(const std::string& name)> GetPanel;
    // The root under which a scene view keeps its hotspots and cabinets.
    std::function<engine::Object*(engine::Object* view)> sceneViewRoot;
    std::function<void(int page)> changeCurPage;
    std::function<void(const std::string& clpName)> showCLP;
    std::function<std::string(const std::string& item)> getMiaoshuInfo;
    // Panel shown for an item close-up while it is open.
    std::function<void(bool shown)> setUiShow;

    // ---- taps ("onClick" plain pointer click, "ButtononClick" button click); the
    // binding dies with owner, the component binding it
    std::function<void(const engine::Component* owner, engine::Object* go, std::function<void(engine::Object*)> handler,
                       const std::string& nType)>
        bindTap;

    // ---- pictures and texts of objects
    std::function<bool(engine::Object* go)> hasPicture;
    std::function<float(engine::Object* go)> pictureAlpha;
    std::function<void(engine::Object* go, float alpha)> setPictureAlpha;
    std::function<void(engine::Object* go, float r, float g, float b, float a)> setPictureColor;
    // Sprite by resource path at native size; false when it does not exist.
    std::function<bool(engine::Object* go, const std::string& path)> showSprite;
    std::function<void(engine::Object* go, const std::string& text)> setText;
    std::function<std::string(engine::Object* go)> getText;
    // System language: "zh" for either Chinese, "ja", or anything else.
    std::function<std::string()> systemLanguage;

    // ---- sound
    std::function<void(const std::string& path)> playSound;
    std::function<void(const std::string& path)> playMainMusic;

    // ---- panels and scene changes of triggers, presenters and records
    std::function<engine::Object*(const std::string& name, bool hideLast, bool autoDestroy)> showPanel;
    // The panel stack's own back step (PanelManager), not the play-scene root's.
    std::function<void(bool showInit, bool dele)> panelLastPanel;
    std::function<engine::Object*(const std::string& path, engine::Object* parent)> LoadOther;
    std::function<void(int toscreen, int talkId, const std::string& key, float value)> showDead;
    std::function<void(int id, std::function<void()> cb, const std::string& root)> showTalk;
    std::function<void(const std::string& title, const std::string& message)> showMessage;
    std::function<void(int level)> loadLevel;
    std::function<void(const std::string& sceneName)> goHome;
    // Straight scene load ("loading").
    std::function<void(const std::string& scene)> loadScene;
    std::function<int()> getGoldCount;
    std::function<void(int add)> setGoldCount;
    std::function<void(const std::string& id)> showCJ;
    std::function<void()> heidInventory;
    // The progress reset.
    std::function<void()> clearAllData;

    static GuiziLinks& get();
    // Puts every link back to its default (a new Engine does this too).
    static void Reset();
};
