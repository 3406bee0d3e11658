/*
 * Lets the player draw on the pages of a notebook and keeps each page as a PNG file under "cg" in
 * the data folder. Drawable paints strokes into the pixels of whichever sprite InitDraw last took
 * from its object; DrawingSettings loads the files, puts the chosen page on the canvas object and
 * shows or hides the surrounding interface. Sprites are shared, not copied, when a page goes onto
 * the canvas, so strokes change the page's own picture. The order in SelectCG matters: save the
 * old page, swap the picture, then call InitDraw. Files are written on a page change, on Hide and
 * on clearing.
 */
#include "ui/drawingNotebook.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/engine/App.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Files.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Png.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"
#include "ui/uiManager.h"

ENGINE_COMPONENT(Drawable, "Drawable");
ENGINE_COMPONENT(DrawingSettings, "DrawingSettings");

namespace tw = engine::tween;
namespace fs = std::filesystem;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

namespace {
// Size the decoder starts from before it takes the picture's own.
constexpr int kPageWidth = 909, kPageHeight = 512;

// Clamps first, so colours outside 0 to 1 cannot wrap around; 0.5 gives 127.5, which rounds to
// 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::shared_ptr<Sprite> BlankSprite(int w, int h) {
    auto s = std::make_shared<Sprite>();
    s->width = w;
    s->height = h;
    // Four bytes of 255 per pixel make opaque white. The size_t casts keep the product from
    // overflowing int.
    s->pixels = std::make_shared<std::vector<uint8_t>>(size_t(w) * size_t(h) * 4, uint8_t(255));
    return s;
}

// Accepts null and skips SetActive when the state already fits, so callers can list parts that a
// template may lack.
void SetShown(Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

ui::SpriteRenderer* RendererOf(Object* o) { return o ? o->GetComponent<ui::SpriteRenderer>() : nullptr; }

// A SpriteRenderer wins over an Image when an object has both; SetPicture uses the same order, so
// what one stores the other finds. The result is shared: painting into it changes the picture for
// every holder.
std::shared_ptr<Sprite> PictureOf(Object* o) {
    if (auto* r = RendererOf(o)) return r->sprite();
    if (auto* i = o ? o->GetComponent<ui::Image>() : nullptr) return i->sprite();
    return nullptr;
}

void SetPicture(Object* o, std::shared_ptr<Sprite> s) {
    if (!o) return;
    if (auto* r = RendererOf(o)) r->SetSprite(std::move(s));
    else if (auto* i = o ? o->GetComponent<ui::Image>() : nullptr) i->SetSprite(std::move(s));
}
}  // namespace

// ================================================================== canvas

uint32_t Drawable::Pack(engine::Color c) {
    // The bytes lie in memory as r, g, b, a, the order CopyIn and CopyOut move unchanged to and
    // from the sprite; opaque red is 255, 0, 0, 255. The number in the word depends on the
    // machine's byte order, so compare packed words only with other packed words.
    const uint8_t b[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    uint32_t v;
    std::memcpy(&v, b, 4);
    return v;
}

void Drawable::Read(engine::Fields& f) {
    f.Get("chazhicishu", chazhicishu);
    f.Get("Pen_Colour", Pen_Colour);
    f.Get("Pen_Width", Pen_Width);
    f.Get("Reset_Colour", Reset_Colour);
}

void Drawable::Awake() {
    // The first canvas to wake stays the shared one; later ones do not replace it. The object then
    // switches itself off until it is activated again, as Show does for drawGo.
    if (!instance) instance = this;
    object()->SetActive(false);
}

void Drawable::OnDestroy() {
    // The test keeps a second canvas from clearing the reference to the first when it is
    // destroyed.
    if (instance.lock() == this) instance.reset();
}

void Drawable::InitDraw() {
    // Must be called after each change of the object's picture; until then strokes still go into
    // the sprite taken earlier.
    drawable_sprite = PictureOf(object());
}

float Drawable::PixelsPerUnit() const {
    // A UI image stretches its page over its rectangle.
    auto* img = RendererOf(object()) ? nullptr : object()->GetComponent<ui::Image>();
    // A page 900 pixels wide on a rectangle 300 units wide gives 3 pixels per unit. Height is not
    // looked at, so the rectangle needs the page's proportions for strokes to land under the
    // pointer. The width test also prevents a division by zero.
    if (img && drawable_sprite && object()->RectSize().x > 0)
        return float(drawable_sprite->width) / object()->RectSize().x;
    return kPixelsPerUnit;
}

// Turns the rows over: the sprite stores the top row first, cur_colors the bottom row first, so
// that y grows upwards as in local coordinates. With 512 rows, y = 0 reads row 511. The caller
// must have checked that the sprite and its pixels exist.
void Drawable::CopyIn() {
    const Sprite& s = *drawable_sprite;
    cur_colors.resize(size_t(s.width) * size_t(s.height));
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&cur_colors[size_t(y) * size_t(s.width)],
                    s.pixels->data() + size_t(s.height - 1 - y) * size_t(s.width) * 4, size_t(s.width) * 4);
}

void Drawable::CopyOut() {
    Sprite& s = *drawable_sprite;
    for (int y = 0; y < s.height; ++y)
        std::memcpy(s.pixels->data() + size_t(s.height - 1 - y) * size_t(s.width) * 4,
                    &cur_colors[size_t(y) * size_t(s.width)], size_t(s.width) * 4);
    // Raised after the pixels are in place, so whoever compares versions sees finished data.
    ++s.version;
}

void Drawable::ClearDraw() {
    if (!drawable_sprite || !drawable_sprite->pixels) return;
    clean_colours_array.assign(size_t(drawable_sprite->width) * size_t(drawable_sprite->height), Pack(Reset_Colour));
    ResetCanvas();
}

void Drawable::ResetCanvas() {
    if (!drawable_sprite || !drawable_sprite->pixels) return;
    cur_colors = clean_colours_array;
    // Fits the stored blank to the present page: a shorter or still empty array is filled up with
    // Reset_Colour, a longer one is cut.
    cur_colors.resize(size_t(drawable_sprite->width) * size_t(drawable_sprite->height), Pack(Reset_Colour));
    CopyOut();
}

Vec2 Drawable::PixelAt(Vec2 local) const {
    float w = drawable_sprite ? float(drawable_sprite->width) : 0.f;
    float h = drawable_sprite ? float(drawable_sprite->height) : 0.f;
    // Halfway values go to the even neighbour (the default rounding mode).
    const float ppu = PixelsPerUnit();
    // Local coordinates start at the centre, hence the added halves. On a 909 by 512 page the
    // centre gives 454.5 and 256, which becomes (454, 256). The right and top edges give 909 and
    // 512, one past the last pixel; Stamp leaves those out.
    return {std::nearbyint(local.x * ppu + w / 2), std::nearbyint(local.y * ppu + h / 2)};
}

bool Drawable::LocalAt(Vec2 screen, Vec2& local) const {
    // A UI canvas is converted through its rectangle, and this can fail; a sprite canvas goes
    // through world space and always reports success.
    if (!RendererOf(object()) && object()->hasRect())
        return ui::RectUtility::ScreenPointToLocalPointInRectangle(object(), screen, local);
    local = object()->WorldToLocal(engine::Input::ScreenToWorld(screen));
    return true;
}

bool Drawable::OverCanvas(Vec2 local) const {
    if (!drawable_sprite) return false;
    const float ppu = PixelsPerUnit();
    float hw = float(drawable_sprite->width) / ppu / 2, hh = float(drawable_sprite->height) / ppu / 2;
    return local.x >= -hw && local.x <= hw && local.y >= -hh && local.y <= hh;
}

// Fills a square of side 2 * Pen_Width + 1, so width 3 paints 7 by 7 pixels, width 0 a single one
// and a negative width none.
void Drawable::Stamp(int cx, int cy) {
    const int width = drawable_sprite->width;
    const long long length = static_cast<long long>(cur_colors.size());
    const uint32_t c = Pack(Pen_Colour);
    for (int x = cx - Pen_Width; x <= cx + Pen_Width; ++x) {
        // Without the column test a stamp at the side would spill into the neighbouring row. Rows
        // need no test of their own: with x in range, a y below 0 gives a negative index and a y
        // past the top an index beyond length.
        if (x < 0 || x >= width) continue;
        for (int y = cy - Pen_Width; y <= cy + Pen_Width; ++y) {
            long long at = static_cast<long long>(y) * width + x;
            if (at >= 0 && at < length) cur_colors[size_t(at)] = c;
        }
    }
}

void Drawable::Segment(Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float d = std::sqrt(dx * dx + dy * dy);
    // Written as negated comparisons so that NaN also ends here; a pointer that has not moved gets
    // a single stamp.
    if (!(d > 0) || !(chazhicishu > 0)) {
        Stamp(int(a.x), int(a.y));
        return;
    }
    // Stamps closer than a tenth of a pixel land on the same pixels; a smaller
    // spacing would only cost time (and below float precision never ends).
    const float spacing = std::max(chazhicishu, kMinStampSpacing);
    // s is the spacing as a fraction of the line. With d = 8 and spacing 0.5 it is 0.0625, giving
    // 16 steps and 17 stamps. When the division leaves a remainder, the last stamp falls short of
    // b; PaintAt starts the next segment at b, which closes the gap while the drag goes on.
    const float s = spacing / d;
    const long steps = static_cast<long>(std::floor(1.f / s));
    for (long i = 0; i <= steps; ++i) {
        float t = std::clamp(static_cast<float>(i) * s, 0.f, 1.f);
        Stamp(int(std::lround(a.x + dx * t)), int(std::lround(a.y + dy * t)));
    }
}

void Drawable::PaintAt(Vec2 local) {
    Vec2 px = PixelAt(local);
    CopyIn();
    // (0, 0) stands for "no previous point", as LateUpdate sets it on release and on leaving the
    // page. The stroke then starts with one stamp instead of a line from the corner.
    bool none = std::fabs(previous_drag_position.x) < 1e-5f && std::fabs(previous_drag_position.y) < 1e-5f;
    if (none)
        Stamp(int(px.x), int(px.y));
    else
        Segment(previous_drag_position, px);
    CopyOut();
    previous_drag_position = px;
}

void Drawable::LateUpdate() {
    if (!drawable_sprite || !drawable_sprite->pixels) return;
    bool held = engine::Input::GetMouseButton(0);
    if (held && !no_drawing_on_current_drag) {
        Vec2 local{};
        if (LocalAt(engine::Input::mousePosition(), local) && OverCanvas(local)) {
            PaintAt(local);
        } else {
            // Leaving the page ends the stroke, so coming back in does not draw a line across. A
            // press that began outside is ignored until release, even if it slides onto the page.
            previous_drag_position = {0, 0};
            if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
        }
    } else if (!held) {
        previous_drag_position = {0, 0};
        no_drawing_on_current_drag = false;
    }
    // Stays last: the test above needs the button state of the frame before.
    mouse_was_previously_held_down = held;
}

// ================================================================== notebook

void DrawingSettings::Read(engine::Fields& f) {
    f.Get("penSize", penSize);
    f.Get("color", color);
    f.GetRef("drawGo", drawGo);
    f.Get("eraserSize", eraserSize);
    f.GetRef("showgo", showgo);
    f.GetRef("showBG", showBG);
    f.GetRef("clearPanel", clearPanel);
    std::string tex;
    if (f.Get("baseTex", tex) && !(baseTex = engine::Resources::LoadSprite(tex)))
        f.Error("baseTex", "没有找到空白页: " + tex);
    f.GetRefs("ts", ts);
    f.Get("nowsgoIndex", nowsgoIndex);
    f.GetRef("loadGo", loadGo);
    f.GetRef("uiRoot", uiRoot);
    f.GetRefs("biaoqians", biaoqians);
    f.GetRef("itemRootShow", itemRootShow);
}

Object* DrawingSettings::Part(const std::string& name) const { return object()->FindChild(name); }

Drawable* DrawingSettings::Canvas() const {
    if (Drawable* d = Drawable::instance.lock()) return d;
    Object* g = drawGo.lock();
    return g ? g->GetComponent<Drawable>() : nullptr;
}

void DrawingSettings::Awake() {
    // A reference screen with the ratio 1.775 gives scale 1, a wider one more. Show uses aa again
    // as the height the canvas unfolds to.
    aa = engine::Input::kReferenceWidth / engine::Input::kReferenceHeight / 1.775f;
    if (Object* g = drawGo.lock()) g->SetLocalScale({aa, aa, 0});
    path = engine::App::dataPath();
    OnMessage("Show", [this] { Show(); });
    OnMessage("Hide", [this] { Hide(); });
    OnMessage("Pen", [this] { Pen(); });
    OnMessage("SetEraser", [this] { SetEraser(); });
    OnMessage("ClearBtn", [this] { ClearBtn(); });
    OnMessage("ClearBack", [this] { ClearBack(); });
    OnMessage("ClearDraw", [this] { ClearDraw(); });
    // The page number may arrive as int or float; a float is cut, so 2.9 selects page 2. Other
    // argument types are ignored.
    OnMessage("SelectCG", [this](const std::any& a) {
        if (const int* i = std::any_cast<int>(&a)) SelectCG(*i);
        else if (const float* v = std::any_cast<float>(&a)) SelectCG(static_cast<int>(*v));
    });
}

void DrawingSettings::Start() {
    // Outside the play scene's own template the HUD parts come from the HUD.
    if (uiManager* u = uiManager::instance.lock()) {
        if (!uiRoot) uiRoot = u->object();
        if (!itemRootShow) itemRootShow = u->itemRootShow;
    }
    Init();
    if (Drawable* d = Canvas()) {
        d->SetPenWidth(penSize);
        d->SetPenColour(color);
    }
}

std::string DrawingSettings::PageFile(int n) const { return path + "/cg/s" + std::to_string(n) + ".png"; }

// Tries the loaded blank page's pixels, then its file, then plain white. The result is empty only
// if encoding the white page fails too.
std::string DrawingSettings::BlankPng() const {
    if (baseTex && baseTex->pixels)
        if (auto png = engine::EncodePng(*baseTex)) return *png;
    if (baseTex && !baseTex->file.empty())
        if (auto bytes = engine::ReadWholeFile(baseTex->file)) return *bytes;
    // No blank page in the content: a white page of the notebook's size.
    auto png = engine::EncodePng(*BlankSprite(kPageWidth, kPageHeight));
    return png ? *png : std::string();
}

void DrawingSettings::Init() {
    std::error_code ec;
    if (!fs::exists(path + "/cg", ec)) {
        engine::Log::Info("文件夹不存在,创建");
        fs::create_directories(path + "/cg", ec);
        if (ec) engine::Log::Error("无法创建文件夹 " + path + "/cg: " + ec.message());
    }
    // Existing files are left alone, so drawings survive a restart; only missing pages are
    // created.
    for (int n = 1; n <= kPages; ++n) {
        if (fs::exists(PageFile(n), ec)) continue;
        std::string err;
        if (!engine::WriteFileAtomic(PageFile(n), BlankPng(), &err))
            engine::Log::Error("无法写入 " + PageFile(n) + ": " + err);
    }
    for (int n = 1; n <= kPages; ++n) NStartRead2(PageFile(n), n - 1);
    // Set after the loop, so the loads at startup do not touch the canvas, while later ones call
    // InitDraw.
    isInit = true;
}

void DrawingSettings::NStartRead2(const std::string& file, int index) {
    auto started = std::chrono::steady_clock::now();
    std::shared_ptr<Sprite> page;
    if (auto bytes = engine::ReadWholeFile(file))
        page = engine::DecodePng(*bytes);
    else
        engine::Log::Error("无法读取 " + file);
    // An unreadable page shows blank; its file is left for the player's next save.
    if (!page) page = engine::DecodePng(BlankPng());
    if (!page) page = BlankSprite(kPageWidth, kPageHeight);
    page->path = file;
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info("IO读取图片用时：" + std::to_string(secs));
    // Pages count from 1 but ts from 0, so callers pass page - 1. An index outside ts loads the
    // page without showing it.
    if (index >= 0 && index < static_cast<int>(ts.size()))
        SetPicture(ts[size_t(index)].lock(), page);
    SetShown(loadGo.lock(), false);
    if (++loads_ > 1 && isInit)
        if (Drawable* d = Canvas()) d->InitDraw();
}

void DrawingSettings::ReadIntoPic(const std::string& file, int index) { NStartRead2(file, index); }

bool DrawingSettings::WriteIntoPic(const std::string& file, const Sprite& picture) {
    auto png = engine::EncodePng(picture);
    if (!png) return false;
    std::string err;
    if (!engine::WriteFileAtomic(file, *png, &err)) {
        engine::Log::Error("无法写入 " + file + ": " + err);
        return false;
    }
    return true;
}

void DrawingSettings::SaveCurrentPage() {
    Object* g = drawGo.lock();
    // nowsgoIndex 0 means the notebook is closed, and nothing is saved. The picture comes from
    // drawGo's child for that page, so strokes reach the file only if that child holds the sprite
    // the canvas paints into.
    if (!g || nowsgoIndex < 1 || nowsgoIndex > g->childCount()) return;
    auto picture = PictureOf(g->GetChild(nowsgoIndex - 1));
    if (picture && picture->pixels) WriteIntoPic(PageFile(nowsgoIndex), *picture);
}

void DrawingSettings::SetTabs() {
    for (size_t i = 0; i < biaoqians.size(); ++i) {
        Object* tab = biaoqians[i].lock();
        Object* img = tab && tab->childCount() > 0 ? tab->GetChild(0) : nullptr;
        if (!img) continue;
        Ref<Object> r(img);
        if (static_cast<int>(i) + 1 == nowsgoIndex) {
            tw::MoveLocalX(r, 40.f, 0.4f);
            if (auto* im = img->GetComponent<ui::Image>()) im->SetColor(engine::Color::White());
        } else {
            if (auto* im = img->GetComponent<ui::Image>()) im->SetColor({0.8f, 0.8f, 0.8f, 1});
            // Tabs already at rest get no new tween; only one that stands out by more than 2 is
            // slid back.
            if (img->localPosition().x > 2) tw::MoveLocalX(r, 0.f, 0.4f);
        }
    }
}

void DrawingSettings::SelectCG(int index) {
    if (index < 1 || index > kPages) return;
    // Choosing the open page again does nothing, unless it is the first opening (one) or fjz asks
    // for a forced reload.
    if (index == nowsgoIndex && !one && !fjz) return;
    fjz = 0;
    // Has to run before nowsgoIndex changes, since that number picks both the picture and the file
    // to save.
    SaveCurrentPage();
    Object* g = drawGo.lock();
    if (g && index - 1 < static_cast<int>(ts.size()))
        SetPicture(g, PictureOf(ts[size_t(index - 1)].lock()));
    nowsgoIndex = index;
    if (Drawable* d = Canvas()) d->InitDraw();
    SetTabs();
}

void DrawingSettings::Show() {
    if (Object* g = drawGo.lock()) {
        g->SetActive(true);
        tw::ScaleY(drawGo, aa, 0.1f);
    }
    if (one) {
        SelectCG(1);
        one = false;
    }
    // After Hide the number is 0. It becomes 1 here, which alone would make SelectCG(1) return
    // early as "already open"; fjz forces it through so the canvas really gets page 1.
    if (nowsgoIndex == 0) {
        nowsgoIndex = 1;
        // Reopening shows page 1, the page its tab marks.
        fjz = 1;
    }
    SelectCG(1);
    SetTabs();
    SetShown(showgo.lock(), false);
    for (const char* n : {"ClearButton", "BackButton", "Pen", "Eraser", "mask"}) SetShown(Part(n), true);
    for (int i = 1; i <= kPages; ++i) SetShown(Part("12345mask/" + std::to_string(i)), true);
    SetShown(Part("IsClear"), false);
    SetShown(showBG.lock(), true);
    SetShown(loadGo.lock(), false);
    Object* bar = itemRootShow.lock();
    if (bar && bar->activeSelf())
        if (uiManager* u = uiManager::instance.lock()) u->showInventory();
    SetShown(uiRoot.lock(), false);
}

void DrawingSettings::Hide() {
    if (drawGo) {
        Ref<Object> g = drawGo;
        Ref<DrawingSettings> self(this);
        tw::ScaleY(drawGo, 0.f, 0.1f)->OnComplete([g, self] {
            // Reopened while closing: the page stays.
            DrawingSettings* me = self.lock();
            // Hide sets nowsgoIndex to 0 below, while Show makes it nonzero, so this tells a
            // finished close from a reopening within the 0.1 s. If the notebook itself is gone,
            // the canvas is still switched off.
            if (me && me->nowsgoIndex != 0) return;
            if (Object* o = g.lock()) o->SetActive(false);
        });
    }
    // Saves before the number is zeroed; the other way round the last strokes would not be
    // written.
    SaveCurrentPage();
    nowsgoIndex = 0;
    SetShown(showgo.lock(), true);
    for (const char* n : {"ClearButton", "BackButton", "Pen", "Eraser", "IsClear", "mask"}) SetShown(Part(n), false);
    for (int i = 1; i <= kPages; ++i) SetShown(Part("12345mask/" + std::to_string(i)), false);
    SetShown(showBG.lock(), false);
    SetShown(loadGo.lock(), false);
    SetShown(uiRoot.lock(), true);
}

void DrawingSettings::ToolColours(const char* cyan) {
    for (const char* n : {"ClearButton", "Eraser", "Pen"}) {
        Object* o = Part(n);
        auto* img = o ? o->GetComponent<ui::Image>() : nullptr;
        if (img) img->SetColor(std::string(n) == cyan ? engine::Color{0, 1, 1, 1} : engine::Color::White());
    }
}

void DrawingSettings::Pen() {
    if (Drawable* d = Canvas()) {
        d->SetPenWidth(penSize);
        d->SetPenColour(color);
    }
    ToolColours("Pen");
}

// The eraser is a pen in the canvas's Reset_Colour, so it also covers anything printed on the
// blank page.
void DrawingSettings::SetEraser() {
    if (Drawable* d = Canvas()) {
        d->SetPenWidth(eraserSize);
        d->SetPenColour(d->Reset_Colour);
    }
    ToolColours("Eraser");
}

void DrawingSettings::ClearBtn() {
    SetShown(clearPanel.lock(), true);
    ToolColours("ClearButton");
}

void DrawingSettings::ClearBack() {
    SetShown(clearPanel.lock(), false);
    Pen();
}

void DrawingSettings::ClearDraw() {
    // With the notebook closed there is no page to clear.
    if (nowsgoIndex < 1) return;
    SetShown(loadGo.lock(), true);
    std::string err;
    if (!engine::WriteFileAtomic(PageFile(nowsgoIndex), BlankPng(), &err))
        engine::Log::Error("无法写入 " + PageFile(nowsgoIndex) + ": " + err);
    // Reads the file back rather than blanking in memory; if the write failed, the last saved
    // drawing returns.
    NStartRead2(PageFile(nowsgoIndex), nowsgoIndex - 1);
    ClearBack();
    // The canvas keeps the old sprite until this runs. fjz is needed because the page number has
    // not changed and SelectCG would return at once. If the notebook is closed in the meantime,
    // the number is 0 and SelectCG's range test drops the call.
    After(0.3f, [this] {  // "ClearTimeRun"
        fjz = 1;
        SelectCG(nowsgoIndex);
    });
    Pen();
}

// This colour lasts until Pen or SetEraser is chosen, as both set their own colour and width; the
// same holds for SetMarkerWidth.
void DrawingSettings::SetMarkerColour(engine::Color c) {
    if (Drawable* d = Canvas()) d->SetPenColour(c);
}

void DrawingSettings::SetMarkerWidth(int w) {
    if (Drawable* d = Canvas()) d->SetPenWidth(w);
}
