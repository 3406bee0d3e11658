#pragma once
// Screen effects and small components: the death screen, fades, timed
// self-destruction, the animation-end relay, a speech bubble, a bitmap font
// builder, followers, a delayed fade-in, the flip times of a page-curl book and
// a render order setter.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace ui {
class CanvasGroup;
}

class BlackScreen : public engine::Component {
public:
    int toScene = 0;
    int talkID = 0;
    engine::Ref<engine::Object> imageBG;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void show(int scene, int talkId, const std::string& key, float value);
    void over();

private:
    void Faded();
    bool shown_ = false;
};

class animCB : public engine::Component {
public:
    std::function<void()> cb;
    void Awake() override;
    void OverCB();
};

class flymaozi : public engine::Component {
public:
    float destoryTime = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class Timedestory : public engine::Component {
public:
    float time = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Fades of the first child's picture, each ending with its object destroyed.
class heiping : public engine::Component {
public:
    void Start() override;
};
class lingping : public engine::Component {
public:
    void Start() override;
};
class deadheiping : public engine::Component {
public:
    void Start() override;
};
class heitolight : public engine::Component {
public:
    engine::Ref<engine::Object> myImage;
    void Start() override;
};

struct CharacterInfo {
    int index = 0;
    float uvX = 0, uvY = 0, uvW = 0, uvH = 0;
    float vertX = 0, vertY = 0, vertW = 0, vertH = 0;
    int advance = 0;
    int size = 0;
    bool flipped = false;
};

// A font made of a bitmap's glyphs.
struct CustomFont {
    std::string name;
    std::vector<CharacterInfo> characterInfo;
};

// A BMFont text file, the parts the font builder reads.
struct BMFont {
    struct Glyph {
        int index = 0, x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, advance = 0;
    };
    int texWidth = 0, texHeight = 0;
    std::vector<Glyph> glyphs;
    // False when the text has no "common" line with the texture size.
    static bool Parse(const std::string& text, BMFont& out, std::string* error);
};

class MyFont : public engine::Component {
public:
    CustomFont m_myFont;
    std::string m_data;  // text resource path
    BMFont mbFont;
    void Read(engine::Fields& f) override;
    void Start() override;
    // Fills font from a parsed bitmap font.
    static void Build(const BMFont& bm, CustomFont& font);
};

class CqShaderCs : public engine::Component {
public:
    std::string mat;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class GoTarget : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    void Read(engine::Fields& f) override;
    void Update() override;
};

class PosTarget : public engine::Component {
public:
    engine::Ref<engine::Object> target, scaleTarget;
    void Read(engine::Fields& f) override;
    void Update() override { Follow(); }
    void FixedUpdate() override { Follow(); }
    void Follow();
};

class JianXianShow : public engine::Component {
public:
    engine::Ref<ui::CanvasGroup> go;
    void Read(engine::Fields& f) override;
    void Start() override;
    void Go();
};

class RenderSort : public engine::Component {
public:
    std::string sortName;
    int sortId = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class RobotBubble : public engine::Component {
public:
    void OnEnable() override;

private:
    engine::tween::TweenPtr seq_;
};

class RotbotClick : public engine::Component {
public:
    void Start() override;
    void Click(engine::Object* go);
};

// Sets the flip time a page-curl book uses for its next flip.
class PdBookPage : public engine::Component {
public:
    int currentPaper = 0;
    float PageFlipTime = 0.5f;
    void Read(engine::Fields& f) override;
    void Awake() override;
    void BookClickR();
    void BookClickL();
};
