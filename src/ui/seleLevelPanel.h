#pragma once
// The level select: a strip of chapter entries 1 to 6, a separate entry for
// chapter 7 and a home button. The highest unlocked chapter is the one to play;
// the ones before it are shown as passed. Only the current entry enters.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class seleLevelPanel : public engine::Component {
public:
    static inline engine::Ref<seleLevelPanel> instance;
    static constexpr float kStripX = -653;

    engine::Ref<engine::Object> Content;
    engine::Ref<engine::Object> level1Root, level2Root, level3Root, level4Root, level5Root, level6Root;
    engine::Ref<engine::Object> level7Root;
    engine::Ref<engine::Object> homeBtn;

    static bool isUnlokc(int level);
    void showLevel7();
    static void isPassPlay(engine::Object* tr);
    static void isNowPlay(engine::Object* tr);
    void click(engine::Object* tr);
    void enterGame(engine::Object* tr);
    void GotoHome(engine::Object* tr);
    void init();

    void Read(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Object* Entry(int n) const;
};
