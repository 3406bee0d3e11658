#pragma once
// Small games used once each in the story:
//   XiangQi              choose the move from cell 60 to cell 4
//   ChessGameController  put pieces from a tray onto cells; presses `click` on a right layout
//   PaintingCheck        watches three put-and-take-back targets for their pairs
//   RobotGame            a toy robot that walks to dropped rubbish (no goal)
//   MoveBox              a scene operation with nothing of its own
// Content binds the tap handlers by named messages from its buttons ("BtnClick"
// with the cell index, "PieceClick" / "BoardClick" with the tapped object or its
// name, "LajiCreatClick").
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class XiangQi : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    engine::Ref<engine::Object> kk;
    int selIndex = 999;

    void BtnClick(int index);

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
};

class ChessGameController : public engine::Component {
public:
    // Shared by every instance: per piece, the cell it stands on or -1.
    static inline std::optional<std::vector<int>> piecesOnBoard;
    static inline engine::Ref<engine::Object> selectedTransform;

    engine::Ref<engine::Object> grids;
    engine::Ref<engine::Object> pieces;
    engine::Ref<engine::Object> click;
    std::vector<int> piecesOnBoardAnswer;
    std::vector<int> piecesOnBoardAnswer1;

    void PieceClick(engine::Object* tr);
    void BoardClick(engine::Object* tr);
    void Check();
    // Whether a layout is one of the answers, either as given or with pieces 3 and 4 exchanged.
    bool Matches(const std::vector<int>& layout) const;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Reset();
    engine::Object* Piece(int i) const;
    engine::Object* Cell(int c) const;
};

class PaintingCheck : public baseGuizi {
public:
    std::string saveCanGetPutOpIndex1 = "nanren";
    std::string saveCanGetPutOpIndex2 = "nvren";
    std::string saveCanGetPutOpIndex3 = "mianju";
    bool flag1 = false, flag2 = false, flag3 = false;
    float time = 0.5f;
    bool isOver = false;

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Update() override;

private:
    void Poll();
};

class RobotGame : public engine::Component {
public:
    engine::Ref<engine::Object> robot1;
    engine::Ref<engine::Object> robot2;
    engine::Ref<engine::Object> laji;
    engine::Ref<engine::Object> nowlaji;
    float speed = 0.1f;

    void LajiCreatClick();

    void Read(engine::Fields& f) override;
    void Awake() override;

private:
    void Walk();
    void Faces(int face);
    void Facing(float xScale);
    engine::Object* Bubble() const;
};

class MoveBox : public baseGuizi {};
