#pragma once
// The five-page drawing notebook: the panel (pages, files, tabs, tools) and the
// canvas that turns pointer drags into pixels of the current page.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

class Drawable : public engine::Component {
public:
    static inline engine::Ref<Drawable> instance;
    // A sprite renderer shows its page at one pixel per world unit; a UI image
    // stretches it over its rectangle.
    static constexpr float kPixelsPerUnit = 1;
    float PixelsPerUnit() const;

    // Spacing of the stamps along a stroke, in pixels; never below kMinStampSpacing.
    float chazhicishu = 1.0f;
    static constexpr float kMinStampSpacing = 0.1f;
    engine::Color Pen_Colour{1, 0, 0, 1};
    int Pen_Width = 1;
    engine::Color Reset_Colour{0, 0, 0, 0};
    std::shared_ptr<engine::Sprite> drawable_sprite;
    engine::Vec2 previous_drag_position{0, 0};
    std::vector<uint32_t> clean_colours_array;
    // Working copy of the page, bottom row first.
    std::vector<uint32_t> cur_colors;
    bool mouse_was_previously_held_down = false;
    bool no_drawing_on_current_drag = false;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void InitDraw();
    void ClearDraw();
    void ResetCanvas();
    void SetPenColour(engine::Color c) { Pen_Colour = c; }
    void SetPenWidth(int w) { Pen_Width = w; }

    // The page pixel under a point in the canvas object's local space.
    engine::Vec2 PixelAt(engine::Vec2 local) const;
    // A screen point in the canvas object's local space.
    bool LocalAt(engine::Vec2 screen, engine::Vec2& local) const;
    // Paints at a local point (a stamp, or a segment from the last stamp).
    void PaintAt(engine::Vec2 local);
    // On the page: the local point lies over the canvas's picture (the pointer
    // test stands in for a collider on the drawing layers).
    bool OverCanvas(engine::Vec2 local) const;
    // Stamps into cur_colors.
    void Stamp(int cx, int cy);
    void Segment(engine::Vec2 a, engine::Vec2 b);

    static uint32_t Pack(engine::Color c);

private:
    void CopyIn();
    void CopyOut();
};

class DrawingSettings : public engine::Component {
public:
    int penSize = 3;
    engine::Color color{0, 0, 0, 1};
    engine::Ref<engine::Object> drawGo;
    int eraserSize = 10;
    engine::Ref<engine::Object> showgo, showBG, clearPanel;
    std::string path;
    std::shared_ptr<engine::Sprite> baseTex;
    std::vector<engine::Ref<engine::Object>> ts;
    int nowsgoIndex = 1;
    engine::Ref<engine::Object> loadGo, uiRoot;
    bool one = true;
    bool isInit = false;
    float aa = 1;
    std::vector<engine::Ref<engine::Object>> biaoqians;
    engine::Ref<engine::Object> itemRootShow;
    int fjz = 0;

    static constexpr int kPages = 5;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;

    void Init();
    void Show();
    void Hide();
    void SelectCG(int index);
    void Pen();
    void SetEraser();
    void ClearBtn();
    void ClearBack();
    void ClearDraw();
    void SetMarkerColour(engine::Color c);
    void SetMarkerWidth(int w);
    void SetMarkerWidth(float w) { SetMarkerWidth(static_cast<int>(w)); }
    // PNG of the picture into the file; false when it cannot be written (logged).
    bool WriteIntoPic(const std::string& file, const engine::Sprite& picture);
    void ReadIntoPic(const std::string& file, int index);
    void NStartRead2(const std::string& file, int index);

    // "/cg/s" n ".png" under path.
    std::string PageFile(int n) const;
    // The blank page as PNG bytes.
    std::string BlankPng() const;
    // Writes the page shown by child nowsgoIndex - 1 of drawGo.
    void SaveCurrentPage();

private:
    void SetTabs();
    void ToolColours(const char* cyan);
    engine::Object* Part(const std::string& name) const;
    Drawable* Canvas() const;
    int loads_ = 0;
};
