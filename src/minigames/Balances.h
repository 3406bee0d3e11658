#pragma once
// Two pan balances. TianPing measures a powder: each scoop raises a heap on the
// left pan, weights 1, 2, 3 and 3 go on the right, and a balance at the powder's
// amount exchanges it for its measured item. BalanceController weighs one item
// (35 a use) against a tray of seven weights; level at 140 presses the reward.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/EventData.h"
#include "scene/baseGuizi.h"

class TianPing : public baseGuizi {
public:
    int p1g = 0;
    int p2g = 0;
    std::vector<engine::Ref<engine::Object>> fmgtras;  // heap levels 1 to 10
    std::string selFmName;
    engine::Ref<engine::Object> pg;
    std::vector<engine::Ref<engine::Object>> fmaBtns;      // weights 1 to 4 in the tray
    std::vector<engine::Ref<engine::Object>> fmaBackBtns;  // the same on the pan
    engine::Ref<engine::Object> item1, item2, item3, item4;

    // Weight number g (1 to 4) weighs this much.
    static int WeightOf(int g);

    void FmClick();
    void FaMaClick(int g);
    void FaMaBackClick(int g);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Reset();
    void BeamUpdate();
    void Check();
    void ShowHeap(int level, bool shown);
};

class BalanceController : public engine::Component {
public:
    static constexpr std::array<int, 7> kWeights{115, 60, 100, 25, 65, 30, 5};

    std::string PutItemName;
    int leftWeight = 0;
    int rightWeight = 0;
    bool HasItem = false;
    bool leftHasWeight = false;
    bool isRotating = false;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> addItemClick;
    engine::Ref<engine::Object> weightsOnLeft, weightsOnRight;
    engine::Ref<engine::Object> returnBtn;

    int LeftWeight() const { return leftWeight; }
    void SetLeftWeight(int v);
    int RightWeight() const { return rightWeight; }
    void SetRightWeight(int v);
    // Weight of the tray position, 0 outside the table.
    static int WeightAt(int index);

    void SelectWeight(int index);
    void PutWeight(bool left);
    void PutItem();
    void RemoveItem();

    void Read(engine::Fields& f) override;
    void Awake() override;

private:
    enum class Tilt { Level, Left, Right };
    static Tilt Compare(int l, int r);
    void TiltTo(Tilt t);
    void Success();
    engine::Object* Child(int i) const;
    engine::Object* Beam() const { return Child(0); }
    engine::Object* Pan(int i) const;
    engine::Object* DropMarker(int pan) const;
    engine::Object* TrayWeight(int i) const;
    engine::Object* MarkOf(int i) const;
};

// On each tray weight: a tap selects it for the next put.
class WeightScript : public engine::Component, public ui::IPointerClickHandler {
public:
    // Tray position of the weight selected last, shared by every balance for the run.
    static int SelectedWeightIndex;

    void OnPointerClick(ui::PointerEventData& e) override;
    // Hides the weight's mark and the weight.
    void PutWeight();

    void Awake() override;
};
