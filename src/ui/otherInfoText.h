#pragma once
// A label of the content whose text is a row of the UI text table, in the
// player's language (the table holder must be in the scene).
#include "platform/engine/Component.h"

class otherInfoText : public engine::Component {
public:
    int id = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};
