#pragma once
// Order locks: keys (or paint items) must come in the order of Answerstr. They
// share one check: a wrong press restarts and does not count as the first press
// of the next attempt; the last right press completes when the prerequisite
// holds and restarts in every case. Also the swipe grid, which opens whenever
// every cell shows its second picture.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/EventData.h"
#include "scene/baseGuizi.h"

// Keys named by their digit relay "Click1" with their scene object.
class click_by_one_by : public baseGuizi {
public:
    std::string Answerstr;
    std::vector<std::string> st;
    int index = 0;
    bool isOver = false;
    std::string nextNumb;

    enum class Press { Stop, Right, Restart };
    // The shared check of the pressed digit against st[index]. Restart after a
    // wrong press and after the last right one (which completes when it may).
    Press Check(const std::string& digit);

    void Click1(engine::Object* key);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

protected:
    // A key press after the done-flag test.
    virtual void OnKey(engine::Object* key);
    // Back to the start of the order (wrong or final press, enable unless solved).
    virtual void Restart() { index = 0; }
    virtual void ResetOnEnable() {
        if (!isOver) Restart();
    }
    // Right and not the last entry.
    virtual void OnRight(engine::Object*) {}
    // The last right press: complete when the prerequisite holds.
    virtual void Finish();
    void CheckKey(engine::Object* key, const std::string& digit);
};

// Lights the pressed key (its child 0) for every right press.
class click_by_one_by1 : public click_by_one_by {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    void Read(engine::Fields& f) override;

protected:
    void Restart() override;
    void OnRight(engine::Object* key) override;
};

// Keys bounce up and down; only digit keys go on to the check.
class click_by_one_by_move : public click_by_one_by {
protected:
    void OnKey(engine::Object* key) override;
};

// A dial turns to each pressed digit; "reStart" starts over. Enabling again resets nothing.
class click_by_one_by_g1_czs : public click_by_one_by {
public:
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> reStart;
    bool isInit = false;

    void ReStartClick(engine::Object* tr);
    void Start() override;

protected:
    void OnKey(engine::Object* key) override;
    void ResetOnEnable() override;
};

// Keys "1".."3" are knobs with twelve positions; "rstartBtn" turns them back.
class click_by_one_by_r_g1 : public click_by_one_by {
public:
    engine::Ref<engine::Object> btn1, btn2, btn3;
    int star1 = 0, star2 = 0, star3 = 0;
    engine::Ref<engine::Object> rstartBtn;

    void RestartClick(engine::Object* tr);
    void Start() override;

protected:
    void OnKey(engine::Object* key) override;
    void Restart() override;
};

// Key "1" turns the dial 30 degrees one way, every other key the other way.
class click_by_one_by_s11_9 : public click_by_one_by {
public:
    engine::Ref<engine::Object> item;
    int startR = 0;

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    void OnKey(engine::Object* key) override;
};

// Paint items used on "click" in order; each paints a fading layer that stays.
class click_by_one_by_youhua : public click_by_one_by {
public:
    std::vector<std::string> useItems;
    std::vector<std::string> useList;
    bool canUse = true;
    engine::Ref<engine::Object> click_btn;
    engine::Ref<engine::Object> itemRoot;
    engine::Ref<engine::Object> itemShowRoot;
    engine::Ref<engine::Object> itemC;

    // The digit of a paint item, "" for others.
    static std::string DigitOf(const std::string& item);

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    void OnKey(engine::Object*) override {}  // paint arrives through Click only
    void ResetOnEnable() override {}
    void Finish() override;

private:
    void Paint(const std::string& item);
};

// Swipe grid: cells (PW_box) under the container btn flip as a finger slides over them.
class HuaDongPW : public baseGuizi {
public:
    engine::Ref<engine::Object> btn;
    std::vector<engine::Ref<engine::Object>> black;
    std::vector<engine::Ref<engine::Object>> white;

    void Check();

    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

// A cell of the swipe grid. The engine's objects carry no tags, so the cell's
// tag is a field here; only cells tagged "PW" react.
class PW_box : public engine::Component, public ui::IPointerEnterHandler {
public:
    std::string tag;

    void Read(engine::Fields& f) override;
    void OnPointerEnter(ui::PointerEventData& e) override;
};
