#pragma once
// The choice panel: two to four options of the choice table. A tap reports the
// chosen option (1-based) and starts the option's follow-up talk, if it has one.
// Opened only by GameManager::showSele.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

class readSeleInfoPanel : public engine::Component {
public:
    using seleOverCallback = std::function<void(int)>;

    static inline engine::Ref<readSeleInfoPanel> instance;

    engine::Ref<engine::Object> talk;
    engine::Ref<ui::Image> talkImage;
    engine::Ref<engine::Object> seleA, seleB, seleC, seleD;
    engine::Ref<ui::Text> talkText_A, talkText_B, talkText_C, talkText_D;

    int seleNUMB = 0;
    std::vector<std::string> talkList;
    std::vector<std::string> OverTalkID;
    std::vector<std::string> ShowText;
    int SeleIndex = 0;
    seleOverCallback callB;
    bool isinit = false;

    void Awake() override;
    void OnDestroy() override;

    void init();
    void showTalk(int id, seleOverCallback CB, int n);
    void SeleClick(engine::Object* go);
    // Runs the callback with SeleIndex (once), then destroys the panel.
    void close();

private:
    bool closed_ = false;
};
