#pragma once
// Hint toasts: a text of the hint toast table over the play scene for a moment.
// showTipPanel is the plain toast of GameManager::showTip(id); showTipPanel_new
// the timed toast with an end callback.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

class showTipPanel : public engine::Component {
public:
    static inline engine::Ref<showTipPanel> instance;

    engine::Ref<engine::Object> talk;
    engine::Ref<ui::Image> talkImage;
    engine::Ref<ui::Text> talkText;
    int talkID = 0;
    std::string talkinfo;

    void Awake() override;
    void OnDestroy() override;
    void showTalk(int id);

private:
    void init();
};

class showTipPanel_new : public engine::Component {
public:
    using OverCallback = std::function<void()>;

    static inline engine::Ref<showTipPanel_new> instance;

    engine::Ref<engine::Object> talk;
    engine::Ref<ui::Image> talkImage;
    engine::Ref<ui::Text> talkText;
    int talkID = 0;
    std::string talkinfo;
    OverCallback callB;
    int timeID = 0;

    void Awake() override;
    void OnDestroy() override;
    void showTalk(int id, float showTime, OverCallback cb);

private:
    void init();
};
