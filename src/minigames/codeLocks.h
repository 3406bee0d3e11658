#pragma once
// Locks that open on an entered code: digit wheels, typed fields, a calculator
// keypad, a digit dial that checks each digit as it comes, and a safe dial that
// counts turns each way. Each completes through the base's chain once its
// prerequisite holds; only that chain saves anything.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

namespace ui {
class InputField;
}

// Digit wheels "1".."8", each showing one digit in its child "Text".
class inputNumbPassWord : public baseGuizi {
public:
    int btnCount = 0;
    engine::Ref<engine::Object> btn[8];
    engine::Ref<engine::Object> text[8];  // the "Text" child of each wheel
    std::string a[8];
    engine::Ref<engine::Object> Mask;
    bool isOver = false;
    bool isInit = false;

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;

private:
    void Check();
};

// Typed fields "1".."6"; the code is compared exactly.
class inputPasword : public baseGuizi {
public:
    engine::Ref<engine::Object> input[6];
    engine::Ref<ui::InputField> text[6];
    int btnCount = 0;
    std::string a[6];
    bool isOver = false;

    void EditEnd();

    void Read(engine::Fields& f) override;
    void Start() override;
};

// Keypad: keys (named by what they type) relay "Click1"; "ReSetBtn" clears.
class jisuanqiPassWord : public baseGuizi {
public:
    std::string Answerstr;
    std::string cur_numb;
    engine::Ref<engine::Object> showText;  // "InputText", found at the first clear
    engine::Ref<engine::Object> ReSetBtn;
    bool isOver = false;
    std::string nextNumb;
    int index = 0;
    std::vector<std::string> st;

    // The clear key.
    void Click(engine::Object* tr);
    void Click1(engine::Object* key);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Clear();
    void Show();
};

// Digit dial: buttons "0".."9" turn the dial; digit "4" sits at rest.
class pic_ro1 : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btn;
    engine::Ref<engine::Object> circle;
    float 每次旋转的角度 = 0;
    std::string answer;
    std::string nowNum;
    bool isOver = false;
    int btnCount = 0;

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;
};

// Safe dial: btn[0] turns one way, btn[1] the other; star counts the turns.
class pic_ro2 : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btn;
    engine::Ref<engine::Object> rotateOBJ;
    float 每次旋转的角度 = 0;
    std::vector<int> star{0, 0, 0};
    std::vector<int> ans;
    bool flag = false;
    float rotateZ = 0;
    bool isOver = false;
    int btnCount = 0;

    void Click(engine::Object* tr);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;

private:
    void Count(int entry);
};
