#pragma once
// Memory games: tiles that bear the same object name form a pair.
//   LianLianKan  a turned face stays up about two seconds; when it goes down it
//                is compared with the tile that went down before it; a found pair
//                stops taking taps and shows its mark
//   lookSome     the turned card stays up until the next tap; a found pair is hidden
// Both complete when every pair is found (after the prerequisite test).
#include <vector>

#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class LianLianKan : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    engine::Ref<engine::Object> curBtn;

    void Click(engine::Object* go);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;

    // Whether a tile takes taps (its image is a raycast target).
    static bool TakesTaps(engine::Object* tile);

private:
    void FaceDown(engine::Object* t);
    void Check();
};

class lookSome : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> btns;
    std::vector<engine::Ref<engine::Object>> shows;
    engine::Ref<engine::Object> curBtn;

    void Click(engine::Object* go1);

    void Read(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Object* HolderOf(engine::Object* target) const;
    void Check();
};
