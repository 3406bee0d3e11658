// Draws the hint-viewer pages of a chapter ("help/<chapter>/<page>.png") from its
// page table (tools/make_hint_pages/chapter<N>.json): each row names the scene view
// the step happens in, the spot to act on and the kind of act. The picture is a
// small sketch of that view with the spot ringed; it carries no words, so the one
// picture serves every language (the viewer shows the translated text of the row
// in Data/config.json under it). With --lang the row's text is drawn into the
// picture as well, for a build that ships a single language.
//
//   make_hint_pages TABLE CONTENT_DIR [--lang zh|ja|en] [--font FILE]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/Math.h"
#include "platform/sdl/FontFinder.h"

using nlohmann::json;

namespace {

constexpr int kW = 360, kH = 270;
// The sketch of a 1280 x 720 view sits in the page above the caption strip.
constexpr int kViewX = 10, kViewY = 10, kViewW = 340, kViewH = 191;

struct Page {
    SDL_Surface* s;
    Uint32 Rgba(const std::string& hex, float alpha = 1) const {
        engine::Color c;
        if (!engine::Color::Parse(hex, c)) c = engine::Color(1, 0, 1);
        return SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * alpha * 255));
    }
    void Fill(int x, int y, int w, int h, Uint32 c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(s, &r, c);
    }
    // A rectangle given in view coordinates (centre origin, y up) of the templates.
    SDL_Rect ToPage(const json& box) const {
        const float x = box.at(0).get<float>(), y = box.at(1).get<float>();
        const float w = box.at(2).get<float>(), h = box.at(3).get<float>();
        const float k = float(kViewW) / 1280.f;
        return SDL_Rect{kViewX + int((x - w / 2 + 640) * k), kViewY + int((360 - y - h / 2) * k),
                        std::max(2, int(w * k)), std::max(2, int(h * k))};
    }
    void Ring(int cx, int cy, int r, int thick, Uint32 c) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const float d = std::sqrt(float(dx * dx + dy * dy));
                if (d <= r && d >= r - thick) Fill(cx + dx, cy + dy, 1, 1, c);
            }
    }
    void Disc(int cx, int cy, int r, Uint32 c) { Ring(cx, cy, r, r + 1, c); }
    void Line(int x0, int y0, int x1, int y1, int thick, Uint32 c) {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
        for (int i = 0; i <= n; ++i) {
            const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
            Fill(x - thick / 2, y - thick / 2, thick, thick, c);
        }
    }
};

void DrawText(Page& p, TTF_Font* font, const std::string& text, SDL_Rect area, SDL_Color colour) {
    if (!font || text.empty()) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, Uint32(area.w));
    if (!t) return;
    SDL_Rect dst{area.x + std::max(0, (area.w - t->w) / 2), area.y + std::max(0, (area.h - t->h) / 2), t->w, t->h};
    SDL_Rect src{0, 0, std::min(t->w, area.w), std::min(t->h, area.h)};
    SDL_BlitSurface(t, &src, p.s, &dst);
    SDL_FreeSurface(t);
}

// The glyph of the act at the spot: a finger tap, an item carried in, a drag, a
// talk bubble, a code entered, or an eye for a look at an item.
void DrawAct(Page& p, const std::string& act, const SDL_Rect& spot, TTF_Font* small) {
    const int cx = spot.x + spot.w / 2, cy = spot.y + spot.h / 2;
    const Uint32 mark = p.Rgba("#ffd23c"), ink = p.Rgba("#20242a");
    p.Ring(cx, cy, std::max(12, std::max(spot.w, spot.h) / 2 + 6), 3, mark);
    if (act == "item" || act == "combine") {
        // An item square flying in from the upper left.
        p.Fill(kViewX + 8, kViewY + 8, 22, 22, p.Rgba("#f4f4f4"));
        p.Fill(kViewX + 12, kViewY + 12, 14, 14, p.Rgba(act == "item" ? "#4aa3df" : "#b86bd6"));
        p.Line(kViewX + 34, kViewY + 30, cx - 10, cy - 10, 3, mark);
    } else if (act == "drag") {
        p.Line(cx - 40, cy, cx + 40, cy, 4, mark);
        p.Line(cx + 40, cy, cx + 30, cy - 10, 4, mark);
        p.Line(cx + 40, cy, cx + 30, cy + 10, 4, mark);
    } else if (act == "talk") {
        p.Fill(cx + 10, cy - 34, 40, 24, p.Rgba("#ffffff"));
        p.Line(cx + 14, cy - 10, cx + 6, cy - 2, 3, p.Rgba("#ffffff"));
        for (int i = 0; i < 3; ++i) p.Disc(cx + 20 + i * 10, cy - 22, 2, ink);
    } else if (act == "code") {
        for (int i = 0; i < 4; ++i) p.Fill(cx - 26 + i * 14, cy + 18, 10, 12, p.Rgba("#ffffff"));
        DrawText(p, small, "# # # #", SDL_Rect{cx - 30, cy + 16, 60, 16}, SDL_Color{32, 36, 42, 255});
    } else if (act == "look") {
        p.Ring(cx, cy, 10, 3, p.Rgba("#ffffff"));
        p.Disc(cx, cy, 4, ink);
    } else {
        p.Disc(cx, cy, 6, mark);
    }
}

bool DrawPage(const json& table, const json& row, TTF_Font* font, TTF_Font* small, const std::string& caption,
              const std::string& out) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    Page p{s};
    p.Fill(0, 0, kW, kH, p.Rgba("#3b4450"));
    p.Fill(4, 4, kW - 8, kH - 8, p.Rgba("#ece4d4"));
    const std::string viewKey = row.at("view").get<std::string>();
    const json& view = table.at("views").at(viewKey);
    // Wall, floor, then the furniture of the view, as in its template.
    p.Fill(kViewX, kViewY, kViewW, kViewH, p.Rgba(view.value("wall", "#5a6470")));
    const int floorH = int(kViewH * view.value("floorShare", 0.3f));
    p.Fill(kViewX, kViewY + kViewH - floorH, kViewW, floorH, p.Rgba(view.value("floor", "#7a5a3a")));
    for (const json& shape : view.value("shapes", json::array())) {
        SDL_Rect r = p.ToPage(shape);
        p.Fill(r.x, r.y, r.w, r.h, p.Rgba(shape.at(4).get<std::string>()));
    }
    const SDL_Rect spot = p.ToPage(row.at("spot"));
    DrawAct(p, row.value("do", "tap"), spot, small);
    // The step number; the viewer's counter shows it too, but the picture alone must say it.
    p.Disc(kW - 30, kH - 30, 20, p.Rgba("#3b4450"));
    DrawText(p, font, std::to_string(row.at("page").get<int>()), SDL_Rect{kW - 50, kH - 50, 40, 40},
             SDL_Color{255, 255, 255, 255});
    DrawText(p, small, caption, SDL_Rect{12, kViewY + kViewH + 6, kW - 72, kH - kViewY - kViewH - 14},
             SDL_Color{32, 36, 42, 255});
    const bool ok = IMG_SavePNG(s, out.c_str()) == 0;
    if (!ok) std::cerr << "cannot write " << out << ": " << IMG_GetError() << "\n";
    SDL_FreeSurface(s);
    return ok;
}

std::string Country(const std::string& lang) {
    if (lang == "zh") return "中国";
    if (lang == "ja") return "日本";
    return "美国";
}

// Texts of the chapter's rows in Data/config.json for one language, by page.
std::map<int, std::string> Captions(const std::string& content, int chapter, const std::string& lang) {
    std::map<int, std::string> out;
    if (lang.empty()) return out;
    auto text = engine::ReadWholeFile(content + "/Data/config.json");
    if (!text) return out;
    json rows = json::parse(*text, nullptr, false);
    if (!rows.is_array()) return out;
    for (const json& r : rows) {
        if (!r.is_object() || r.value("国家", "") != Country(lang)) continue;
        if (r.value("GameID", "") != std::to_string(chapter)) continue;
        std::string info = r.value("info", "");
        for (size_t at = info.find("\\n"); at != std::string::npos; at = info.find("\\n", at)) info.replace(at, 2, "\n");
        try {
            out[std::stoi(r.value("Page", ""))] = info;
        } catch (const std::exception&) {
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_hint_pages TABLE CONTENT_DIR [--lang zh|ja|en] [--font FILE]\n";
        return 2;
    }
    const std::string tablePath = argv[1], content = argv[2];
    std::string lang, fontSetting;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        if (k == "--lang") lang = argv[i + 1];
        else if (k == "--font") fontSetting = argv[i + 1];
    }
    auto text = engine::ReadWholeFile(tablePath);
    if (!text) {
        std::cerr << "cannot read " << tablePath << "\n";
        return 1;
    }
    json table = json::parse(*text, nullptr, false);
    if (!table.is_object() || !table.contains("pages") || !table.contains("views")) {
        std::cerr << tablePath << ": not a page table (needs \"chapter\", \"views\" and \"pages\")\n";
        return 1;
    }
    const int chapter = table.value("chapter", 0);
    if (TTF_Init() != 0) {
        std::cerr << "SDL_ttf: " << TTF_GetError() << "\n";
        return 1;
    }
    const std::string fontFile = engine::sdl::FindFont(fontSetting);
    TTF_Font* font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), 22);
    TTF_Font* small = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), 13);
    const auto captions = Captions(content, chapter, lang);
    const std::string dir = content + "/help/" + std::to_string(chapter);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int written = 0, failed = 0;
    for (const json& row : table.at("pages")) {
        try {
            const int page = row.at("page").get<int>();
            auto c = captions.find(page);
            if (DrawPage(table, row, font, small, c == captions.end() ? "" : c->second,
                         dir + "/" + std::to_string(page) + ".png"))
                ++written;
            else
                ++failed;
        } catch (const json::exception& e) {
            std::cerr << tablePath << ": bad row " << row.dump() << ": " << e.what() << "\n";
            ++failed;
        }
    }
    if (small) TTF_CloseFont(small);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    std::cout << written << " pages written to " << dir << "\n";
    return failed == 0 ? 0 : 1;
}
