#pragma once
// Root of the play scene "gameScene": puts the chapter's scene view on the panel
// stack, refills the inventory bar, reopens the close-up that was on top when the
// chapter was left, and is where scene scripts find each other (named registries)
// and hand over picked-up and used items.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class gameSceneManager : public engine::Component {
public:
    // Empty (dead) outside the play scene.
    static inline engine::Ref<gameSceneManager> instance;

    std::vector<std::string> itemList;
    std::map<std::string, engine::Ref<engine::Object>> GlobalOBJ;
    std::map<std::string, engine::Ref<engine::Object>> GlobalOP;
    // The selected inventory slot; its name is the item name.
    engine::Ref<engine::Object> seleOBJ;
    std::string nowTX;
    engine::Ref<engine::Object> itemShowPanel;

    // Scene data.
    engine::Ref<engine::Object> sceneRoot;
    engine::Ref<engine::Object> txRoot;
    engine::Ref<engine::Object> uiRoot, animRoot, talkRoot, UIPanel;
    int cruLevel = 1;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene view template of the current chapter ("game" + chapter + "/scene/" + name).
    engine::Object* showPanel(const std::string& panelName, bool heidLastPanel, bool aotodestory);
    void lastPanel(bool showInit, bool dele);
    void heidPanel(bool dele);

    void registerGlobalOBJ(const std::string& keyName, engine::Object* obj);
    engine::Object* FindGlobalOBJ(const std::string& keyName) const;
    void registerGlobalOP(const std::string& keyName, engine::Object* obj);
    engine::Object* FindGlobalOP(const std::string& keyName) const;

    void getItem(const std::string& name);
    void getItem(const std::string& name, bool noSound);
    // Pick-up entry point of scene scripts; item may be null (no fly-in).
    void getItem(engine::Object* item, const std::string& itemName, int useTimes);
    void useItem(const std::string& name, bool voide);
    void ClearselectItem();
    engine::Object* GetSelectOBJ() const { return seleOBJ.lock(); }
    void onSelectItem(engine::Object* go) { seleOBJ = go; }
    void composeItem(const std::string& item1, const std::string& item2, const std::string& finallyItem);
    void onMagnifierClick();
    void lookItem();
    void playMainMusic();

    // Template folder of the chapter's scene views and close-ups.
    static std::string ScenePath();
};
