#pragma once
// Records of the player's progress that outlive every reset: deaths, the
// tutorial, book 4, new endings, ending keys and the achievements they give.
// Each acts once on its object's first frame.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

class deadTimeAdd : public baseGuizi {
public:
    void Start() override;
};

class hasShowNewPlayerTeach : public baseGuizi {
public:
    void Start() override;
};

class lookBoos4 : public engine::Component {
public:
    void Start() override;
};

class checkHasbook4 : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> gos;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class checkHasNewInfo : public baseGuizi {
public:
    void Start() override;
};

class AddCLP : public baseGuizi {
public:
    std::string itemName;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class AddEndEventImage : public baseGuizi {
public:
    std::string eventName;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class showAllGoodEnd : public baseGuizi {
public:
    int level = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class showCJPanel : public baseGuizi {
public:
    std::string CJName;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class reDataOP : public baseGuizi {
public:
    void Start() override;
};
