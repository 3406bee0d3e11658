#include "platform/sdl/DesktopMain.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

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
}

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
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
            frame.Draw(BuildDrawList());
            SDL_RenderPresent(renderer);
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
