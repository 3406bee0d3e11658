#pragma once
// Cabinet doors: a door that opens when its prerequisites hold, a door that
// toggles open and closed, and a helper that taps a door by itself.
#include <string>

#include "scene/baseGuizi.h"

class open_guizi : public baseGuizi {
public:
    engine::Ref<engine::Object> clickBtn;
    bool heidByClickBtn = false;
    bool isBtnClick = false;
    engine::Ref<engine::Object> noNothingToPutOBJ;

    void Click(engine::Object* tr);
    void openGuizi();

    void Read(engine::Fields& f) override;
    void Start() override;
};

class canOpen_closeGuiziRoot : public baseGuizi {
public:
    bool IsButtonClick = false;
    engine::Ref<engine::Object> close_btn;
    engine::Ref<engine::Object> open_btn;
    engine::Ref<engine::Object> root;
    std::string saveRootInfo;
    int ContrlGuiziName = 0;
    bool openOrCloseVoice = false;
    std::string VoiceName;

    void Click(engine::Object* tr);
    void initChildRoot();

    void Read(engine::Fields& f) override;
    void Start() override;

private:
    void SetOpen(bool open);
};

class callCliclOp : public engine::Component {
public:
    engine::Ref<engine::Object> go;

    void Read(engine::Fields& f) override;
    void Start() override;
};
