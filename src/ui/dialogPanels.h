#pragma once
// The small dialogs, each on its own panel template and each destroying its own
// object when closed. Those with a "root" grow it in when they open and shrink
// it before they go; every button plays the button sound first.
#include <functional>
#include <string>

#include "core/PanelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

// Message box: a title, a text and an OK callback.
class messageShow : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Text> message;
    std::function<void()> callBack;

    void Awake() override;
    void showMessage(const std::string& tatil, const std::string& text, std::function<void()> cb);
    void onOk();

private:
    bool closing_ = false;
};

// In-level settings menu; no animation.
class setingPanel : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Click(engine::Object* go);

private:
    PanelManager::UiShowHold uiShow_;
};

// Music and sound-effect volumes.
class voicePanel : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    void Awake() override;
    void OnDestroy() override;
    void onSliderChang(engine::Object* slider, float value);
    void close();

private:
    bool closing_ = false;
    PanelManager::UiShowHold uiShow_;
};

// Task list; the content is the template's.
class taskPanel : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void close();

private:
    bool closing_ = false;
    PanelManager::UiShowHold uiShow_;
};

class aboutPanel : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    // The publisher's page on a social network (template field "pageURL").
    std::string pageURL = "https://social.studio.example/";
    void Read(engine::Fields& f) override;
    void Awake() override;
    void Click(engine::Object* go);

private:
    bool closing_ = false;
};

// Five pages of UI texts 6 to 10 under the title UI text 11.
class JSPanel : public engine::Component {
public:
    int pageCount = 5;
    int nowPage = 1;
    engine::Ref<engine::Object> root, Last_btn, Next_btn;
    engine::Ref<ui::Text> biaoti, neirong;
    void Awake() override;
    void Click(engine::Object* go);
    void showPage();

private:
    bool closing_ = false;
};

// Badge that marks the task list as updated (the HUD's task button shows its
// child "2" instead of "1"); goes after 3 s.
class updatasj : public engine::Component {
public:
    int timerId = 0;
    void Start() override;
    void OnDestroy() override;
};

// Rate-the-game prompt, worded in the system language.
class PJPanel : public engine::Component {
public:
    engine::Ref<ui::Text> tex1, tex2, btnText1, btnText2;
    struct Texts {
        std::string first, second, tex2, btn1, btn2;
    };
    static Texts TextsFor(int systemLanguage);
    void Read(engine::Fields& f) override;
    void Awake() override;
    void Click(engine::Object* go);
};
