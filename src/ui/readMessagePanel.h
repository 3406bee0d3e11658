#pragma once
// The dialogue panel: plays one talk of the talk table, line by line, each line
// typed out with its speaker's name and portrait. Opened only by
// GameManager::showTalk; it destroys itself when the talk ends and then calls
// back whoever asked for the talk.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

class readMessagePanel : public engine::Component {
public:
    using talkOverCallback = std::function<void()>;

    static inline engine::Ref<readMessagePanel> instance;

    engine::Ref<engine::Object> talk;
    engine::Ref<ui::Image> talkImage;
    engine::Ref<ui::Text> talkText;
    engine::Ref<ui::Image> nameImage;
    engine::Ref<engine::Object> pbjRoot;
    engine::Ref<ui::Text> pbaiText;
    engine::Ref<engine::Object> nextBtn;
    engine::Ref<ui::Text> nextText;
    engine::Ref<engine::Object> passBtn;
    engine::Ref<ui::Text> passText;
    engine::Ref<engine::Object> quickOverTalkClick;
    engine::Ref<engine::Object> return_btn;
    engine::Ref<engine::Object> OtherTalkRoot;

    std::vector<std::string> talkList;
    int taskIndex = 0;
    talkOverCallback callB;
    // Seconds per typed character (template field "speed").
    float speed = 0.05f;
    engine::tween::TweenPtr ter;
    int startTimerID = 0;
    bool startShow = false;
    bool isinit = false;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void init();
    void showTalk(int id, talkOverCallback CB);
    // Destroys the panel, then runs the end callback (once, however often called).
    void close();
    void Click(engine::Object* go);
    void showTalkText();

    // A talk line "speaker-...|text[|...]": the speaker id (-1 when unreadable)
    // and the text shown.
    static void SplitLine(const std::string& line, int& speaker, std::string& text);

private:
    void endTalk();
    bool closed_ = false;
    engine::tween::TweenPtr blink_;
};

// The older talk panel, kept beside the current one; nothing opens it. Lines are
// "speaker|text"; speaker 3 is the player, whose portrait "avatar" slides in,
// the others get a fixed name label. Taps come through the older binder.
class readMessagePanel_old : public engine::Component {
public:
    using talkOverCallback = std::function<void()>;

    engine::Ref<engine::Object> talk;
    engine::Ref<ui::Image> talkImage;
    engine::Ref<ui::Text> talkText;
    engine::Ref<engine::Object> pbjRoot;
    engine::Ref<ui::Text> pbaiText;
    engine::Ref<engine::Object> nextBtn;
    engine::Ref<ui::Text> nextText;
    engine::Ref<engine::Object> passBtn;
    engine::Ref<engine::Object> quickOverTalkClick;
    engine::Ref<engine::Object> return_btn;
    engine::Ref<engine::Object> avatar;  // the player's portrait
    engine::Ref<engine::Object> other;   // the other speaker's portrait

    std::vector<std::string> talkList;
    int taskIndex = 0;
    talkOverCallback callB;
    float speed = 0.05f;
    engine::tween::TweenPtr ter;
    bool isinit = false;

    void Read(engine::Fields& f) override;
    void Awake() override;

    void init();
    void showTalk(int id, talkOverCallback CB);
    void Click(engine::Object* go);
    void showTalkText();
    // Runs the end callback, then destroys the panel (once).
    void close();

    // Seconds to type text: speed x its UTF-16 length, 15 units less when it
    // holds a colour tag.
    static float TypingSeconds(const std::string& text, float speed);
    // The fixed name label of a speaker number ("" for unknown ones).
    static std::string SpeakerName(int speaker);

private:
    void endTalk();
    bool ending_ = false;
    bool closed_ = false;
};
