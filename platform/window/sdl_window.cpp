// The window module over SDL2: one window that shows the frames it is given and turns
// SDL's events into the module's events.

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "platform/window_module.h"

namespace platform::window {
namespace {

class SdlWindow : public Window {
 public:
  SdlWindow() = default;
  ~SdlWindow() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool open() {
    int w = 960, h = 720;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.h > 0) {
      // Most of the desktop's height, in the 4:3 shape of the PC display.
      h = std::min(720, desktop.h * 8 / 10);
      w = h * 4 / 3;
    }
    window_ =
        SDL_CreateWindow("qv graphics", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_StartTextInput();
    return true;
  }

  void showPointer(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

  void show(const Frame& frame) override {
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
      textureWidth_ = frame.width;
      textureHeight_ = frame.height;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, frame.rgb, frame.width * 3);
    redraw();
  }

  std::optional<Event> next(double seconds) override {
    const Uint32 start = SDL_GetTicks();
    const auto wait = static_cast<Uint32>(std::max(0.0, seconds) * 1000);
    for (;;) {
      SDL_Event e;
      Uint32 spent = SDL_GetTicks() - start;
      bool got = spent < wait ? SDL_WaitEventTimeout(&e, static_cast<int>(wait - spent)) != 0 : SDL_PollEvent(&e) != 0;
      if (!got) return std::nullopt;
      if (auto event = translate(e)) return event;
    }
  }

 private:
  // The largest 4:3 rectangle that fits the window, centred.
  void redraw() {
    if (!texture_) return;
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    int dw = ww, dh = ww * 3 / 4;
    if (dh > wh) {
      dh = wh;
      dw = wh * 4 / 3;
    }
    dest_ = SDL_Rect{(ww - dw) / 2, (wh - dh) / 2, dw, dh};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest_);
    SDL_RenderPresent(renderer_);
  }

  // A mouse event at a point of the window (in the window's coordinates, which differ
  // from the renderer's pixels on a scaled desktop) as a pixel of the frame.
  Event mouseEvent(Event::Kind kind, int wx, int wy, int button = 0) {
    Event e;
    e.kind = kind;
    e.button = button;
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (winW <= 0 || winH <= 0 || dest_.w <= 0 || dest_.h <= 0 || textureWidth_ <= 0) return e;
    const double px = static_cast<double>(wx) * outW / winW, py = static_cast<double>(wy) * outH / winH;
    e.x = std::clamp(static_cast<int>((px - dest_.x) * textureWidth_ / dest_.w), 0, textureWidth_ - 1);
    e.y = std::clamp(static_cast<int>((py - dest_.y) * textureHeight_ / dest_.h), 0, textureHeight_ - 1);
    return e;
  }

  // The PC mouse has a left and a right button.
  static std::optional<int> pcButton(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return 0;
    if (button == SDL_BUTTON_RIGHT) return 1;
    return std::nullopt;
  }

  std::optional<Event> translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: return Event{Event::Kind::Interrupt, {}, {}};
      case SDL_WINDOWEVENT: redraw(); return std::nullopt;
      case SDL_TEXTINPUT: return Event{Event::Kind::Text, {}, e.text.text};
      case SDL_MOUSEMOTION: return mouseEvent(Event::Kind::Motion, e.motion.x, e.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        auto button = pcButton(e.button.button);
        if (!button) return mouseEvent(Event::Kind::Motion, e.button.x, e.button.y);
        return mouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::Press : Event::Kind::Release, e.button.x,
                          e.button.y, *button);
      }
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        if ((e.key.keysym.mod & KMOD_CTRL) && k == SDLK_c) return Event{Event::Kind::Interrupt, {}, {}};
        if (auto key = pcKey(k)) return Event{Event::Kind::Key, *key, {}};
        return std::nullopt;
      }
      default: return std::nullopt;
    }
  }

  // The PC key of a key that types no text (the others come as text input).
  static std::optional<Key> pcKey(SDL_Keycode k) {
    switch (k) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return keys::Enter;
      case SDLK_BACKSPACE: return keys::Backspace;
      case SDLK_ESCAPE: return keys::Escape;
      case SDLK_TAB: return Key(1, '\t');
      case SDLK_UP: return keys::Up;
      case SDLK_DOWN: return keys::Down;
      case SDLK_LEFT: return keys::Left;
      case SDLK_RIGHT: return keys::Right;
      case SDLK_HOME: return keys::Home;
      case SDLK_END: return keys::End;
      case SDLK_PAGEUP: return keys::PageUp;
      case SDLK_PAGEDOWN: return keys::PageDown;
      case SDLK_INSERT: return keys::Insert;
      case SDLK_DELETE: return keys::Delete;
      default:
        if (k >= SDLK_F1 && k <= SDLK_F10) return keys::extended(static_cast<char>(59 + (k - SDLK_F1)));
        return std::nullopt;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  SDL_Rect dest_{0, 0, 0, 0};  // where the frame is shown, renderer pixels
};

}  // namespace
}  // namespace platform::window

extern "C" __attribute__((visibility("default"))) platform::window::Window* qvOpenWindow(int interfaceVersion) {
  using platform::window::SdlWindow;
  if (interfaceVersion != platform::window::kInterfaceVersion) return nullptr;
  // SDL's video, once started, stays on to the end of the process: the next graphics
  // mode opens its window sooner, and the graphics driver is not unloaded with memory
  // of its own still held (which the leak checker would blame on an unknown module).
  static const bool videoOn = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoOn) return nullptr;
  auto window = new SdlWindow;
  if (!window->open()) {
    delete window;
    return nullptr;
  }
  return window;
}

static_assert(std::is_same_v<decltype(qvOpenWindow), platform::window::OpenWindow>);
