#pragma once
// The config server's panels and their two neighbours: the update prompt, the
// more-games list, the region prompt and the no-network notice. Each grows its
// "root" in when it opens; every button plays the button sound first.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class upDataPanel : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    void Awake() override;
    void showMessage(const std::string& title, const std::string& message);

private:
    void Close(bool openLink);
    bool closing_ = false;
};

class moreGamePanel : public engine::Component {
public:
    static constexpr float kItemWidth = 620.f;
    engine::Ref<engine::Object> root, item, content;
    void Awake() override;
    void Click(engine::Object* go);
    void Click1(engine::Object* go);
    void close();
    void Build();

private:
    bool closing_ = false;
};

class gotoChina : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    void Awake() override;
};

class noNetPanel : public engine::Component {
public:
    engine::Ref<engine::Object> root;
    void Awake() override;
};
