/*
 * Declares components that load their settings in Read and do their work from OnEnable or Start.
 * Types derived from baseGuizi add to its behaviour, while the others sit directly on
 * engine::Component. The two long text views share scrollTextPanel, an abstract scroller: the base
 * holds the scrolling state, asks the subclass for the extra height and the button through virtual
 * calls, and offers Started as a hook. The notebook mark splits its test into one static check per
 * page, with the flags each page needs coming from PageFlags.
 */
#pragma once
// What a scene shows when an operation ends: animation overlays, the scrolling
// ending text and exhibit caption, a slide show, fixed texts, done marks, the
// murderer mark of a notebook page, a game-over notice, a fading text and two
// buttons that open an overlay.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "scene/baseGuizi.h"

class showAnim : public baseGuizi {
public:
    std::string path;
    std::string showUIPath;
    float time = 0;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class showAnimHasCB : public baseGuizi {
public:
    std::string path;
    std::string showUIPath;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

// The one type here that overrides onTimer, so its work can go on after OnEnable has returned.
class showAnimOverText : public baseGuizi {
public:
    int infoID = 0;
    std::string showUIPath;
    float showTime = 0;
    int timerID = 0;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void onTimer(int timerHandle, int userData) override;
};

class showOverText2 : public baseGuizi {
public:
    // A Ref has to be locked before use and gives null once its object is gone, so test the
    // result. The same holds for the other Ref fields here.
    engine::Ref<engine::Object> text;
    float posy = 0;
    float time = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// The scroller the ending text and the exhibit caption share.
class scrollTextPanel : public engine::Component {
public:
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> text;
    float height = 0;
    float speed = 0;
    engine::tween::TweenPtr tweener;
    bool isStart = false;

    void Read(engine::Fields& f) override;
    void Update() override;
    void showOverText(int id);
    // Pure virtual, so each concrete panel has to decide what its button does.
    virtual void Click(engine::Object* btn) = 0;

protected:
    virtual float ExtraHeight() const = 0;
    // Can be null, since both overrides return the result of lock().
    virtual engine::Object* Button() const = 0;
    // Empty by default, so a panel with nothing to do at this point, such as showCLPText, leaves
    // it out. The cast keeps the unused parameter from raising a warning.
    virtual void Started(float preferredHeight) { (void)preferredHeight; }
    void ScrollTo(float seconds);
};

class showOverText1 : public scrollTextPanel {
public:
    engine::Ref<engine::Object> passBtn;
    // height and speed belong to the base class, so they are assigned in the body and not in an
    // initializer list. Read runs on the finished object and can still replace them.
    showOverText1() {
        height = 435;
        speed = 20;
    }
    void Read(engine::Fields& f) override;
    void Click(engine::Object* btn) override;

protected:
    // A constant in code, so unlike height and speed no field of the scene can change it.
    float ExtraHeight() const override { return 300; }
    engine::Object* Button() const override { return passBtn.lock(); }
    void Started(float preferredHeight) override;
};

class showCLPText : public scrollTextPanel {
public:
    engine::Ref<engine::Object> close;
    showCLPText() {
        height = 415;
        speed = 25;
    }
    void Read(engine::Fields& f) override;
    void Click(engine::Object* btn) override;

protected:
    float ExtraHeight() const override { return 100; }
    engine::Object* Button() const override { return close.lock(); }
};

// Despite the similar names, this type shares no code with showOverText1, which is a
// scrollTextPanel, or showOverText2, which is a baseGuizi.
class showOverText : public engine::Component {
public:
    engine::Ref<engine::Object> text;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class showOverImage : public engine::Component {
public:
    std::vector<std::string> images;  // sprite paths, in showing order
    // The starting 0 is a valid position in images only when that list is not empty.
    int index = 0;
    float fadeSpeed = 0;
    float showSpeed = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
    void showImage();
};

class showInfoText : public engine::Component {
public:
    int infoID = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class TextShow : public engine::Component {
public:
    int textID = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class showIcon : public engine::Component {
public:
    std::string checkinfo;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class showXiongShou : public engine::Component {
public:
    // The default 0 lies outside the pages 1 to 7, so PageFlags gives an empty list for it until a
    // page is set.
    int pageIndex = 0;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
    bool check() const;
    static bool page1IsOK();
    static bool page2IsOK();
    static bool page3IsOK();
    static bool page4IsOK();
    static bool page5IsOK();
    static bool page6IsOK();
    static bool page7IsOK();
    // The story event flags of a notebook page (1 to 7; empty otherwise).
    static const std::vector<std::string>& PageFlags(int page);
};

class showTip_over : public engine::Component {
public:
    engine::Ref<engine::Object> gotohome;
    void OnEnable() override;
    void click(engine::Object* btn);
};

class deleItem : public engine::Component {
public:
    void Start() override;
};

class clickCLP : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::Object> click;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class clickMFS : public engine::Component {
public:
    engine::Ref<engine::Object> click;
    void Read(engine::Fields& f) override;
    void Start() override;
};
