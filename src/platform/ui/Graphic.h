#pragma once
// Drawable UI components. These are plain data for the renderer (platform/sdl)
// plus what the event system needs (raycast target, rect).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace ui {

using engine::Color;
using engine::Object;
using engine::Vec2;

class Canvas;

// Base of Image and Text: colour, raycast target, material.
class Graphic : public engine::Component {
public:
    void Read(engine::Fields& f) override;
    void Awake() override;

    const Color& color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool r) { raycastTarget_ = r; }

    // Material name ("" = the default UI material).
    const std::string& material() const { return material_; }
    void SetMaterial(std::string m) { material_ = std::move(m); }
    void ResetMaterial() { material_.clear(); }

    // The canvas this graphic draws on (nearest Canvas up the tree), or nullptr.
    Canvas* canvas() const;
    // Colour alpha times the canvas groups above.
    float EffectiveAlpha() const;

protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::string material_;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    void Read(engine::Fields& f) override;
    std::unique_ptr<engine::Component> CloneComponent() const override { return std::make_unique<Image>(*this); }

    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> s) { sprite_ = std::move(s); }
    // Loads by resource path; a missing sprite logs and leaves no sprite.
    bool SetSprite(const std::string& path);
    // Resource path of the sprite ("" without one).
    std::string spriteName() const { return sprite_ ? sprite_->path : std::string(); }

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1, used when type is Filled
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sets the rect's size to the sprite's pixel size.
    void SetNativeSize();

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// One styled piece of a rich text.
struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

struct RichText {
    // Splits text at <color=#RRGGBB[AA]|name>, <size=n>, <b>, <i> tags and their closers.
    // Anything that is not a well-formed tag stays as literal text.
    static std::vector<TextRun> Parse(const std::string& text, Color base, int baseSize);
    // The text without its tags.
    static std::string Strip(const std::string& text);
};

class Text : public Graphic {
public:
    void Read(engine::Fields& f) override;
    std::unique_ptr<engine::Component> CloneComponent() const override { return std::make_unique<Text>(*this); }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1;
    bool wrap = true;  // wrap at the rect's width
    std::string font;  // "" = the default font
    bool bold = false;
    bool italic = false;

    // Runs to draw: parsed when richText is on, one plain run otherwise.
    std::vector<TextRun> Runs() const;
    // Height/width the text needs at the rect's width (preferredWidth: unwrapped).
    float preferredHeight() const;
    float preferredWidth() const;
    // Width and height the text takes laid out in its rect (wrapped when wrap is on).
    Vec2 LaidOutSize() const;

    // Text measurement: size of the text laid out within maxWidth (<= 0: no wrap).
    // The desktop backend installs a measurer with real font metrics; the default
    // estimates from the font size.
    using Measurer = std::function<Vec2(const Text&, float maxWidth)>;
    static void SetMeasurer(Measurer m);
    static Vec2 EstimateSize(const Text& t, float maxWidth);

private:
    std::string text_;
};

// Clips children to this object's rect (drawing and raycasts).
class Mask : public engine::Component {
public:
    bool showMaskGraphic = true;
    void Read(engine::Fields& f) override;
};
class RectMask2D : public engine::Component {};

// Drop shadow / outline of the graphic on the same object.
class Shadow : public engine::Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    void Read(engine::Fields& f) override;
};
class Outline : public Shadow {};

}  // namespace ui
