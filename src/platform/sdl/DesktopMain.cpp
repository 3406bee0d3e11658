#include "platform/sdl/DesktopMain.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace engine::sdl {
namespace {
bool gAudioTried = false;

bool IsSoftwareGl(const char* glRenderer) {
    if (!glRenderer) return false;
    std::string r = glRenderer;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}

// SDL prefers its GL renderer even where GL itself runs on the CPU, and then
// costs more than SDL's own software renderer for the same frame.
SDL_Renderer* CreateRenderer(SDL_Window* window, const std::string& choice) {
    if (choice == "software") {
        Log::Info("desktop: software renderer (setting)");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!choice.empty() && choice != "auto" && choice != "accelerated")
        Log::Warning("desktop: unknown renderer setting \"" + choice + "\"; choosing by the driver");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        Log::Info(std::string("desktop: software renderer (no accelerated one: ") + SDL_GetError() + ")");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::string name = info.name ? info.name : "?";
    const char* glRenderer = nullptr;
    if (name.rfind("opengl", 0) == 0) {
        // The renderer made its context current; ask the driver what it is.
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (getString) glRenderer = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
    }
    if (choice != "accelerated" && IsSoftwareGl(glRenderer)) {
        SDL_DestroyRenderer(r);
        Log::Info(std::string("desktop: software renderer (GL runs on the CPU: ") + glRenderer + ")");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    Log::Info("desktop: accelerated renderer " + name + (glRenderer ? std::string(" (") + glRenderer + ")" : "") +
              (choice == "accelerated" ? " (setting)" : ""));
    return r;
}
}  // namespace

void InitDesktopAudio() {
    if (gAudioTried) return;
    gAudioTried = true;
    InstallMixerDevice();
}

int RunDesktop(Engine& engine) {
    InitDesktopAudio();
    InstallTextMeasurer();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("desktop: cannot start video: ") + SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(App::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("desktop: cannot open a window: ") + SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = CreateRenderer(window, App::settings().renderer);
    if (!renderer) {
        Log::Error(std::string("desktop: cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    // The renderer letterboxes the reference space into the window.
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    {
        FrameRenderer frame(renderer);
        bool mouseDown = false;
        DrawList shown;        // what the window shows now
        bool exposed = true;   // the window lost its pixels, or has none yet
        bool firstShown = false;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        bool keepsPixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        while (!App::quitRequested()) {
            SDL_Event ev;
            bool quit = false;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT:
                        quit = true;
                        break;
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                            ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                            exposed = true;
                        break;
                    case SDL_RENDER_TARGETS_RESET:
                    case SDL_RENDER_DEVICE_RESET:
                        exposed = true;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                    case SDL_MOUSEMOTION: {
                        // Mouse events arrive in logical (reference) pixels, y down.
                        int x = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
                        int y = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
                        Vec2 p{float(x), Input::kReferenceHeight - float(y)};
                        if (ev.type == SDL_MOUSEMOTION) {
                            Input::Push({PointerEventType::Move, p});
                        } else if (ev.button.button == SDL_BUTTON_LEFT) {
                            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
                            if (down == mouseDown) break;  // a lost release or a repeated press
                            mouseDown = down;
                            Input::Push({down ? PointerEventType::Down : PointerEventType::Up, p});
                        }
                        break;
                    }
                    default:
                        break;
                }
            }
            if (quit) break;
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = float(double(now - last) / double(freq));
            last = now;
            engine.Frame(dt);
            // A still screen is not drawn again: on a phone that is the battery.
            DrawList list = BuildDrawList();
            // The software renderer draws into the window's own pixels, which stay
            // between frames: only the changed part is drawn again. Others redraw whole.
            bool drawn = false;
            if (exposed || !keepsPixels) {
                if (exposed || list != shown) frame.Draw(list), drawn = true;
            } else {
                drawn = frame.DrawChanges(list, shown);
            }
            if (drawn) {
                SDL_RenderPresent(renderer);
                if (!firstShown) {
                    firstShown = true;
                    Log::Info("desktop: first frame shown");
                }
                shown = std::move(list);
                exposed = false;
            }
            int fps = std::max(1, Time::targetFrameRate());
            double frameSec = 1.0 / fps;
            double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
            if (spent < frameSec) SDL_Delay(Uint32((frameSec - spent) * 1000.0));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

}  // namespace engine::sdl
