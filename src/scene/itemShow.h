#pragma once
// Close-ups of the selected inventory item: its picture and description, a note
// in the player's language, and a panel that combines pieces into one item.
// Each receives the named message "show" whenever its panel is shown for an item.
#include <string>

#include "platform/engine/Component.h"
#include "scene/baseGuizi.h"

class common_show_zhi : public engine::Component {
public:
    engine::Ref<engine::Object> btn_return;
    engine::Ref<engine::Object> image;
    engine::Ref<engine::Object> miaoshu;
    bool isInit = false;

    void show();
    void Click(engine::Object* go);
    void over();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

protected:
    bool firstEnable_ = true;
};

class common_show_look : public engine::Component {
public:
    engine::Ref<engine::Object> btn_return;
    engine::Ref<engine::Object> image;
    bool isInit = false;  // never set: every enable animates from the start

    void show();
    void Click(engine::Object* go);
    void over();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

class zhi1OBJCC : public engine::Component {
public:
    engine::Ref<engine::Object> btn_return;
    engine::Ref<engine::Object> image;

    void show();
    void Click(engine::Object* go);

    void Awake() override;
    void Start() override;
};

class EventItemShow : public engine::Component {
public:
    engine::Ref<engine::Object> miaoshu;

    void show();
    void Awake() override;
};

class event_sui : public baseGuizi {
public:
    engine::Ref<engine::Object> btn_return;
    std::string ContainsName;
    std::string GetItemName;
    int useItemCount = 0;
    bool isOver = false;

    void show();
    void check();
    void Click11(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
};
