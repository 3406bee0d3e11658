/*
 * Loads the drawable components' settings and turns rich text into styled runs and sizes. The
 * parser walks the string once, keeping the current style and a stack of earlier styles, and
 * starts a new run when the style of visible text changes. Drawing data and tag stripping both
 * come from that parser, so they agree on what counts as a tag. Size queries go to a measurer
 * shared by all texts, or to a built-in estimate while none is set.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiCommon.h"

namespace ui {

ENGINE_COMPONENT(Image, "Image");
ENGINE_COMPONENT(Text, "Text");
ENGINE_COMPONENT(Mask, "Mask");
ENGINE_COMPONENT(RectMask2D, "RectMask2D");
ENGINE_COMPONENT(Shadow, "Shadow");
ENGINE_COMPONENT(Outline, "Outline");

// ------------------------------------------------------------------ Graphic

void Graphic::Read(engine::Fields& f) {
    f.Get("color", color_);
    f.Get("raycastTarget", raycastTarget_);
    f.Get("material", material_);
}

void Graphic::Awake() { EventSystem::Install(); }

// The search starts at the graphic's own object and passes over a disabled canvas, so an enabled
// one further up can still be found.
Canvas* Graphic::canvas() const {
    for (Object* o = object(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(object()); }

// ------------------------------------------------------------------ Image

void Image::Read(engine::Fields& f) {
    Graphic::Read(f);
    std::string path;
    // An absent or empty path keeps the current sprite, while a path that fails to load leaves
    // none and reports the field.
    if (f.Get("sprite", path) && !path.empty()) {
        sprite_ = engine::Resources::LoadSprite(path);
        if (!sprite_) f.Error("sprite", "missing sprite " + path);
    }
    detail::ReadEnum(f, "imageType", {"Simple", "Sliced", "Tiled", "Filled"}, type);
    detail::ReadEnum(f, "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, fillMethod);
    f.Get("fillOrigin", fillOrigin);
    if (f.Get("fillAmount", fillAmount)) fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    f.Get("fillClockwise", fillClockwise);
    f.Get("preserveAspect", preserveAspect);
}

bool Image::SetSprite(const std::string& path) {
    auto s = engine::Resources::LoadSprite(path);
    if (!s) {
        engine::Log::Warning("sprite not found: " + path);
        // A failed load also drops the previous sprite, so the image doesn't go on showing the old
        // one.
        sprite_.reset();
        return false;
    }
    sprite_ = std::move(s);
    return true;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    object()->SetSizeDelta({static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)});
}

// ------------------------------------------------------------------ rich text

namespace {

// Names must match exactly, case included: "red" is found, "Red" is not, and its tag then stays in
// the text.
bool NamedColor(const std::string& name, Color& out) {
    static const std::pair<const char*, const char*> table[] = {
        {"aqua", "#00ffff"},   {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},   {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"}, {"green", "#008000"},
        {"grey", "#808080"},   {"gray", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"},
        {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},    {"silver", "#c0c0c0"},
        {"teal", "#008080"},   {"white", "#ffffff"},  {"yellow", "#ffff00"},
    };
    for (auto& [n, hex] : table)
        if (name == n) return Color::Parse(hex, out);
    return false;
}

enum class TagKind { Bold, Italic, Size, Color };

struct Style {
    Color color;
    int size;
    bool bold, italic;
};

// The colour and size are filled only by opening tags of that kind. A failed parse can leave some
// members set, so the result must be checked before they are used.
struct Tag {
    bool closing = false;
    TagKind kind{};
    Color color;
    int size = 0;
    size_t length = 0;
};

// Strips one pair of equal quotes. A lone quote or a mismatched pair comes back unchanged, and the
// value checks then reject it.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Parses a tag starting at text[i] == '<'.
bool ParseTag(const std::string& text, size_t i, Tag& tag) {
    size_t end = text.find('>', i);
    if (end == std::string::npos) return false;
    std::string body = text.substr(i + 1, end - i - 1);
    // Counts both brackets, so "<b>" gives 3 and the caller lands on the first character after the
    // tag.
    tag.length = end - i + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body = body.substr(1);
        if (body == "b") tag.kind = TagKind::Bold;
        else if (body == "i") tag.kind = TagKind::Italic;
        else if (body == "size") tag.kind = TagKind::Size;
        else if (body == "color") tag.kind = TagKind::Color;
        else return false;
        return true;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (body == "i") {
        tag.kind = TagKind::Italic;
        return true;
    }
    if (body.rfind("size=", 0) == 0) {
        std::string v = Unquote(body.substr(5));
        if (v.empty()) return false;
        char* e = nullptr;
        long n = std::strtol(v.c_str(), &e, 10);
        // The whole value must be a number: "12px" stops at the p and fails. The range is tested
        // on the long, before the cast, so huge values are refused too.
        if (*e != '\0' || n <= 0 || n > 1000) return false;
        tag.kind = TagKind::Size;
        tag.size = static_cast<int>(n);
        return true;
    }
    if (body.rfind("color=", 0) == 0) {
        std::string v = Unquote(body.substr(6));
        tag.kind = TagKind::Color;
        if (!v.empty() && v[0] == '#') return Color::Parse(v, tag.color);
        return NamedColor(v, tag.color);
    }
    return false;
}

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, Color base, int baseSize) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Style>> stack;  // style before each open tag
    Style cur{base, baseSize, false, false};
    // Joins a piece to the last run when the styles are equal. In "a<b></b>c" the bold part is
    // empty, so "c" joins "a" and one run "ac" results.
    auto emit = [&](const std::string& piece) {
        if (piece.empty()) return;
        if (!runs.empty()) {
            auto& last = runs.back();
            if (last.color == cur.color && last.size == cur.size && last.bold == cur.bold && last.italic == cur.italic) {
                last.text += piece;
                return;
            }
        }
        runs.push_back({piece, cur.color, cur.size, cur.bold, cur.italic});
    };
    std::string pending;
    size_t i = 0;
    while (i < text.size()) {
        Tag tag;
        if (text[i] == '<' && ParseTag(text, i, tag)) {
            if (!tag.closing) {
                // The text gathered so far must go out before the style changes, because emit
                // reads the current style.
                emit(pending);
                pending.clear();
                stack.push_back({tag.kind, cur});
                switch (tag.kind) {
                    case TagKind::Bold: cur.bold = true; break;
                    case TagKind::Italic: cur.italic = true; break;
                    case TagKind::Size: cur.size = tag.size; break;
                    case TagKind::Color: cur.color = tag.color; break;
                }
                i += tag.length;
                continue;
            }
            // A closer ends the latest open tag of its kind; a stray closer is text.
            auto it = std::find_if(stack.rbegin(), stack.rend(), [&](auto& e) { return e.first == tag.kind; });
            if (it != stack.rend()) {
                emit(pending);
                pending.clear();
                // Restoring the style saved at the opener also ends tags opened inside it. In
                // "<b>x<i>y</b>z" the z is plain, and a later "</i>" finds no opener and shows as
                // text.
                cur = it->second;
                // The base of a reverse iterator points one past its element, so it is advanced
                // once to make the erase include the matched opener.
                stack.erase(std::next(it).base(), stack.end());
                i += tag.length;
                continue;
            }
        }
        // A failed tag adds only its "<" and scanning resumes at the next character, so in "<<b>"
        // the first bracket is text and the bold tag still works.
        pending += text[i++];
    }
    emit(pending);
    return runs;
}

// Only the text of each run is kept, so the colour and size passed here have no effect on the
// result.
std::string RichText::Strip(const std::string& text) {
    std::string out;
    for (auto& r : Parse(text, Color::White(), 1)) out += r.text;
    return out;
}

// ------------------------------------------------------------------ Text

namespace {
Text::Measurer& MeasurerSlot() {
    static Text::Measurer m;
    return m;
}
}  // namespace

void Text::Read(engine::Fields& f) {
    Graphic::Read(f);
    f.Get("text", text_);
    f.Get("fontSize", fontSize);
    detail::ReadEnum(f, "alignment",
                     {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                      "LowerLeft", "LowerCenter", "LowerRight"},
                     alignment);
    f.Get("richText", richText);
    f.Get("lineSpacing", lineSpacing);
    f.Get("wrap", wrap);
    f.Get("font", font);
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic } style = FontStyle::Normal;
    // Without this field both flags keep their values; with it both are overwritten.
    if (f.Has("fontStyle")) {
        detail::ReadEnum(f, "fontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"}, style);
        bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    }
}

std::vector<TextRun> Text::Runs() const {
    if (richText) {
        auto runs = RichText::Parse(text_, color_, fontSize);
        // The component's flags are added on top of the tags, so markup can't switch them off.
        // Runs that become equal this way are not joined again.
        if (bold || italic)
            for (auto& r : runs) {
                r.bold = r.bold || bold;
                r.italic = r.italic || italic;
            }
        return runs;
    }
    if (text_.empty()) return {};
    return {TextRun{text_, color_, fontSize, bold, italic}};
}

void Text::SetMeasurer(Measurer m) { MeasurerSlot() = std::move(m); }

Vec2 Text::EstimateSize(const Text& t, float maxWidth) {
    std::string plain = t.richText ? RichText::Strip(t.text_) : t.text_;
    if (plain.empty()) return {0, 0};
    const float lineHeight = t.fontSize * 1.15f * t.lineSpacing;
    float widest = 0, x = 0;
    int lines = 1;
    for (size_t i = 0; i < plain.size();) {
        unsigned char c = static_cast<unsigned char>(plain[i]);
        // The lead byte gives the length of the UTF-8 sequence: 0xE2 shifted right by 4 is 14, so
        // 3 bytes are taken as one character.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (c == '\n') {
            widest = std::max(widest, x);
            x = 0;
            ++lines;
            ++i;
            continue;
        }
        float w = t.fontSize * (len == 1 ? 0.55f : 1.0f);
        // Wraps between any two characters, not at words. At font size 20 an ASCII character takes
        // 11, so with a limit of 40 three fit (33) and the fourth (44) moves down. Requiring x > 0
        // keeps a character wider than the limit from adding an empty line before it.
        if (maxWidth > 0 && x > 0 && x + w > maxWidth) {
            widest = std::max(widest, x);
            x = 0;
            ++lines;
        }
        x += w;
        i += len;
    }
    widest = std::max(widest, x);
    return {widest, lines * lineHeight};
}

Vec2 Text::LaidOutSize() const {
    // Zero tells the measurer not to wrap.
    float width = wrap ? object()->RectSize().x : 0;
    auto& m = MeasurerSlot();
    return m ? m(*this, width) : EstimateSize(*this, width);
}

float Text::preferredHeight() const { return LaidOutSize().y; }

// Passes zero even when wrap is on, so the result is the widest line as split by line breaks
// alone.
float Text::preferredWidth() const {
    auto& m = MeasurerSlot();
    return (m ? m(*this, 0) : EstimateSize(*this, 0)).x;
}

// ------------------------------------------------------------------ effects

void Mask::Read(engine::Fields& f) { f.Get("showMaskGraphic", showMaskGraphic); }

// Outline inherits this, so it reads the same two fields.
void Shadow::Read(engine::Fields& f) {
    f.Get("effectColor", effectColor);
    f.Get("effectDistance", effectDistance);
}

}  // namespace ui
