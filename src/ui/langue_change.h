#pragma once
// Shows the one child of its object that matches the system language: "cn"
// (Chinese of any kind), "jp" (Japanese) or "en" (anything else).
#include "platform/engine/Component.h"

class langue_change : public engine::Component {
public:
    void Start() override;
};
