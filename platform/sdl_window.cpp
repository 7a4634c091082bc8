#include "platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics_screen.h"

namespace platform {

struct SdlWindow::Parts {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  const GraphicsScreen* picture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  std::uint64_t shownVersion = 0;
  bool shownOnce = false;
  std::chrono::steady_clock::time_point lastPresent{};
  std::vector<std::uint8_t> rgb;

  ~Parts() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::unique_ptr<SdlWindow> SdlWindow::open(const GraphicsScreen& picture) {
  // Without a desktop display there is nothing to open; SDL is not even asked, so it
  // cannot take over a text console.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  auto parts = std::make_unique<Parts>();
  int w = 960, h = 720;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.h > 0) {
    // Most of the desktop's height, in the 4:3 shape of the PC display.
    h = std::min(720, desktop.h * 8 / 10);
    w = h * 4 / 3;
  }
  parts->window =
      SDL_CreateWindow("qv graphics", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!parts->window) return nullptr;
  parts->renderer = SDL_CreateRenderer(parts->window, -1, 0);
  if (!parts->renderer) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_StartTextInput();
  auto window = std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts)));
  window->show(picture);
  return window;
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

SdlWindow::~SdlWindow() = default;

void SdlWindow::show(const GraphicsScreen& picture) {
  Parts& p = *parts_;
  p.picture = &picture;
  if (!p.texture || p.textureWidth != picture.width() || p.textureHeight != picture.height()) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = SDL_CreateTexture(p.renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                  picture.height());
    p.textureWidth = picture.width();
    p.textureHeight = picture.height();
  }
  p.shownOnce = false;
  present(true);
}

void SdlWindow::present(bool force) {
  Parts& p = *parts_;
  if (!p.picture || !p.texture) return;
  auto now = std::chrono::steady_clock::now();
  bool changed = !p.shownOnce || p.shownVersion != p.picture->version();
  if (!force && (!changed || now - p.lastPresent < std::chrono::milliseconds(40))) return;
  p.lastPresent = now;
  if (changed) {
    const GraphicsScreen& g = *p.picture;
    p.rgb.resize(static_cast<std::size_t>(g.width() * g.height() * 3));
    std::size_t at = 0;
    for (int y = 0; y < g.height(); ++y) {
      for (int x = 0; x < g.width(); ++x) {
        Rgb c = g.rgb(g.pixel(x, y));
        p.rgb[at++] = c[0];
        p.rgb[at++] = c[1];
        p.rgb[at++] = c[2];
      }
    }
    SDL_UpdateTexture(p.texture, nullptr, p.rgb.data(), g.width() * 3);
    p.shownVersion = g.version();
    p.shownOnce = true;
  }
  // The largest 4:3 rectangle that fits the window, centred.
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(p.renderer, &ww, &wh);
  int dw = ww, dh = ww * 3 / 4;
  if (dh > wh) {
    dh = wh;
    dw = wh * 4 / 3;
  }
  SDL_Rect dest{(ww - dw) / 2, (wh - dh) / 2, dw, dh};
  SDL_SetRenderDrawColor(p.renderer, 0, 0, 0, 255);
  SDL_RenderClear(p.renderer);
  SDL_RenderCopy(p.renderer, p.texture, nullptr, &dest);
  SDL_RenderPresent(p.renderer);
}

std::optional<Key> SdlWindow::handle(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window is the same as an interrupt at the terminal.
      std::raise(SIGINT);
      return std::nullopt;
    case SDL_WINDOWEVENT: present(true); return std::nullopt;
    case SDL_TEXTINPUT: {
      std::string pc = utf8ToCp437(e.text.text);
      if (pc.empty()) return std::nullopt;
      // One event may carry several characters (an input method); the first counts.
      return Key(1, pc[0]);
    }
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      if ((e.key.keysym.mod & KMOD_CTRL) && k == SDLK_c) {
        std::raise(SIGINT);
        return std::nullopt;
      }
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
    default: return std::nullopt;
  }
}

std::optional<Key> SdlWindow::pollKey() {
  present(false);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (auto k = handle(&e)) return k;
  }
  return std::nullopt;
}

Key SdlWindow::waitKey() {
  present(true);
  for (;;) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100)) {
      if (auto k = handle(&e)) return *k;
    }
    present(false);
  }
}

}  // namespace platform
