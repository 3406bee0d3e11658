#include "platform/sdl/DesktopMain.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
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

// SDL's software renderer would otherwise present through a GL texture of the
// window: that starts GL (a third of a second where GL runs on the CPU) and
// copies every frame once more. The window's own pixel buffer shows the same pixels.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// What GL's driver calls itself, from a hidden window of its own, so that the
// game's window keeps its renderer meanwhile. Empty where GL does not start.
std::string GlRendererName(std::string& error) {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) {
        error = SDL_GetError();
        return "";
    }
    std::string name;
    if (SDL_GLContext ctx = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* s = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
        if (s) name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(ctx);
    }
    if (name.empty()) error = SDL_GetError();
    SDL_DestroyWindow(probe);
    return name;
}

SDL_Renderer* CreateAcceleratedRenderer(SDL_Window* window, const std::string& gl, bool setting) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        Log::Info(std::string("desktop: software renderer (no accelerated one: ") + SDL_GetError() + ")");
        return CreateSoftwareRenderer(window);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    Log::Info(std::string("desktop: accelerated renderer ") + (info.name ? info.name : "?") +
              (gl.empty() ? "" : " (" + gl + ")") + (setting ? " (setting)" : ""));
    return r;
}

// Whether the window should leave the software renderer it starts on for the
// accelerated one: only where GL runs on a GPU (named in gl).
bool WantsAccelerated(std::string& gl) {
    std::string error;
    gl = GlRendererName(error);
    if (gl.empty()) {
        Log::Info("desktop: software renderer (no GL: " + error + ")");
        return false;
    }
    if (IsSoftwareGl(gl.c_str())) {
        // SDL prefers its GL renderer even here, and then costs more than its own
        // software renderer for the same frame.
        Log::Info("desktop: software renderer (GL runs on the CPU: " + gl + ")");
        return false;
    }
    return true;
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
    // The first frame comes on the software renderer, which needs no GL; where the
    // driver decides, the probe of GL waits until that frame is shown.
    const std::string& choice = App::settings().renderer;
    if (!choice.empty() && choice != "auto" && choice != "accelerated" && choice != "software")
        Log::Warning("desktop: unknown renderer setting \"" + choice + "\"; choosing by the driver");
    bool probeGl = choice != "software" && choice != "accelerated";
    SDL_Renderer* renderer = nullptr;
    if (choice == "accelerated") {
        renderer = CreateAcceleratedRenderer(window, "", true);
    } else {
        renderer = CreateSoftwareRenderer(window);
        if (renderer && !probeGl) Log::Info("desktop: software renderer (setting)");
        if (!renderer && probeGl) {
            probeGl = false;
            renderer = CreateAcceleratedRenderer(window, "", false);
        }
    }
    if (!renderer) {
        Log::Error(std::string("desktop: cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    // The renderer letterboxes the reference space into the window.
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    {
        auto frame = std::make_unique<FrameRenderer>(renderer);
        bool mouseDown = false;
        DrawList shown;        // what the window shows now
        bool exposed = true;   // the window lost its pixels, or has none yet
        bool firstShown = false;
        auto keepsPixels = [&] {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        };
        bool keeps = keepsPixels();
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
            if (exposed || !keeps) {
                if (exposed || list != shown) frame->Draw(list), drawn = true;
            } else {
                drawn = frame->DrawChanges(list, shown);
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
            if (firstShown && probeGl) {
                probeGl = false;
                if (std::string gl; WantsAccelerated(gl)) {
                    // The caches hold the old renderer's textures: they go first.
                    frame.reset();
                    SDL_DestroyRenderer(renderer);
                    renderer = CreateAcceleratedRenderer(window, gl, false);
                    if (!renderer) {
                        Log::Error(std::string("desktop: cannot create a renderer: ") + SDL_GetError());
                        break;
                    }
                    SDL_RenderSetLogicalSize(renderer, 1280, 720);
                    frame = std::make_unique<FrameRenderer>(renderer);
                    keeps = keepsPixels();
                    exposed = true;
                }
                last = SDL_GetPerformanceCounter();  // the probe's time is not play time
            }
            int fps = std::max(1, Time::targetFrameRate());
            double frameSec = 1.0 / fps;
            double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
            if (spent < frameSec) SDL_Delay(Uint32((frameSec - spent) * 1000.0));
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

}  // namespace engine::sdl
