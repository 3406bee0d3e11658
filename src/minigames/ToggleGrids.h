#pragma once
// Lamp and switch puzzles: lights-out on a 3 x 3 grid (change_color_9gge), a
// lamp set matching one of two answers (change_color_g5), a cell pattern
// matching one of three (SaoLei), five switches with fixed effects (g1_), three
// bounded counters (g1_btnClickGame), a wire board (g1_jiedianxian) and a ring
// of five lamps (g1_s11_clickGame).
#include <array>
#include <string>
#include <vector>

#include "scene/baseGuizi.h"

class change_color_9gge : public baseGuizi {
public:
    std::array<engine::Ref<engine::Object>, 9> btn;  // btn1 to btn9
    engine::Ref<engine::Object> LightRoot;
    engine::Ref<engine::Object> extinctRoot;
    engine::Ref<engine::Object> Mask;
    bool isPass = false;
    bool isInit = false;

    void Click(engine::Object* tr);
    // The backdrop ("Click1" with a transform): the panel closes.
    void Click1(engine::Object* tr);
    bool IsSolved() const;
    // Lamps toggled by tile n (1 to 9): n and its row and column neighbours.
    static std::vector<int> Toggled(int n);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Toggle(int lamp);
};

class change_color_g5 : public baseGuizi {
public:
    engine::Ref<engine::Object> LightRoot;
    engine::Ref<engine::Object> extinctRoot;
    std::array<engine::Ref<engine::Object>, 9> btn;
    std::string Answerstr;
    std::string Answerstr1;
    std::vector<std::string> st;
    std::vector<std::string> st1;
    bool isPass = false;

    // A lamp was tapped ("Click1" with a scene object).
    void Click1(engine::Object* lamp);
    bool Matches(const std::vector<std::string>& answer) const;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
};

class SaoLei : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    std::vector<bool> ans, ans2, ans3;
    std::vector<engine::Ref<engine::Object>> rightBtn;
    std::vector<bool> start;

    void Click(engine::Object* tr);
    bool Matches(const std::vector<bool>& pattern) const;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Object* Mark(int cell) const;
};

class g1_ : public baseGuizi {
public:
    std::array<engine::Ref<engine::Object>, 5> btn;  // btn1 to btn5
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> reStartBtn;

    void Click(engine::Object* tr);

    void Start() override;

private:
    void Lamp(int n, bool on);
};

class g1_btnClickGame : public baseGuizi {
public:
    std::array<engine::Ref<engine::Object>, 3> btn;   // btn1 to btn3
    std::array<engine::Ref<engine::Object>, 3> root;  // root1 to root3
    engine::Ref<engine::Object> reStartBtn;
    int start1 = 2, start2 = 5, start3 = 4;
    bool isInit = false;

    void Click(engine::Object* tr);

    void OnEnable() override;
    void Start() override;

private:
    void Restart();
    void Show();
};

class g1_jiedianxian : public baseGuizi {
public:
    engine::Ref<engine::Object> btnRoot, btn2Root, seleRoot, linkRoot, linkBool, reStart;
    std::array<engine::Ref<engine::Object>, 4> seleTr;  // seleTr1 to seleTr4
    std::array<engine::Ref<engine::Object>, 4> btnTr;   // btnTr1 to btnTr4
    engine::Ref<engine::Object> cur_seleTr;
    bool Over = false;

    // A terminal was tapped ("Click1" with a scene object).
    void Click1(engine::Object* terminal);
    void ReStart();
    bool IsSolved() const;

    void Awake() override;
    void Start() override;

private:
    void ClearSelection();
};

class g1_s11_clickGame : public baseGuizi {
public:
    engine::Ref<engine::Object> btnRoot, lightRoot, anRoot;

    void Click(engine::Object* tr);
    // Lamps toggled by button n (1 to 5): n, n + 2 and n + 3 round the ring.
    static std::array<int, 3> Toggled(int n);

    void Read(engine::Fields& f) override;
    void Start() override;
};
