#pragma once
// The can (500) and the shampoo bottle (900): their amounts, held once per run
// and saved as free values of chapter 1 scene 9 (the saved value is the truth,
// so a progress reset empties both); the pour target that pours one
// into the other; the water tap that fills or empties one; and the helper that
// empties one when its panel is shown. The goal is 300 in either.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CanScript {
public:
    static constexpr int Capacity = 500;
    static CanScript* Instance();

    int currentAmount = 0;  // the amount last read or stored
    int CurrentAmount();
    void SetCurrentAmount(int v);

    // Pours the bottle into the can until the can is full.
    void Fill();
    void FillToFull();
    void Pour();
    static void Print();
};

class ShampooScript {
public:
    static constexpr int Capacity = 900;
    static ShampooScript* Instance();

    int currentAmount = 0;  // the amount last read or stored
    int CurrentAmount();
    void SetCurrentAmount(int v);

    // Pours the can into the bottle until the bottle is full.
    void Fill();
    void FillToFull();
    void Pour();
};

// Pour target: its own picture is the container standing on it, named as its item.
class FillGameController : public engine::Component {
public:
    engine::Ref<engine::Object> CanFill, ShampooFill;
    engine::Ref<engine::Object> temp;
    engine::Ref<engine::Object> seleOBJ;
    engine::Ref<engine::Object> Return;
    bool isFilling = false;
    engine::Ref<engine::Object> item1, item2;
    engine::Ref<engine::Object> GetItem;

    void Fill();
    // The item name the target's picture stands for ("" without a picture).
    std::string PictureName() const;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish(bool bottleIntoCan, const std::string& used, const std::string& standing);
};

// Water tap: fills a container to the brim or empties it.
class FillWaterController : public engine::Component {
public:
    engine::Ref<engine::Object> CanFill, ShampooFill, CanPour, ShampooPour;
    engine::Ref<engine::Object> temp;
    engine::Ref<engine::Object> seleOBJ;
    engine::Ref<engine::Object> returnBtn;
    bool isFilling = false;
    engine::Ref<engine::Object> item1, item2, item3, item4;
    engine::Ref<engine::Object> click, GetItem;

    void Fill();
    void Pour();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnDisable() override;

private:
    enum class Action { FillBottle, FillCan, EmptyBottle, EmptyCan };
    void Run(Action a, const engine::Ref<engine::Object>& anim, float wait);
};

// Empties the can (1) or the bottle (2) each time it is shown.
class clearWaterData : public engine::Component {
public:
    int itemName = 0;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
};
