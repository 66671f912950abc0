/*
 * Shows the composed desktop in an SDL window and turns SDL's events into the program's input
 * events. Open must succeed before frames can appear; Present then copies a frame into one
 * texture, and Show draws that texture, also when only a repaint is needed. Input passes through a
 * small queue, waiting, which holds events already taken from SDL and is emptied before SDL is
 * asked again, so the order of events is kept. PollEvent joins a key press with the text event
 * behind it.
 */
#include "platform/screen/sdl_presenter.h"

#include <SDL.h>

#include <deque>
#include <map>

#include "platform/kernel/clock.h"
#include "platform/screen/cursor_image.h"

namespace {

// The virtual keys of the window system (their values are fixed by the interface it offers).
enum : unsigned {
  kBack = 0x08,
  kTab = 0x09,
  kReturn = 0x0D,
  kShift = 0x10,
  kControl = 0x11,
  kMenu = 0x12,
  kPause = 0x13,
  kEscape = 0x1B,
  kSpace = 0x20,
  kPrior = 0x21,
  kNext = 0x22,
  kEnd = 0x23,
  kHome = 0x24,
  kLeft = 0x25,
  kUp = 0x26,
  kRight = 0x27,
  kDown = 0x28,
  kInsert = 0x2D,
  kDelete = 0x2E,
  kNumpad0 = 0x60,
  kMultiply = 0x6A,
  kAdd = 0x6B,
  kSubtract = 0x6D,
  kDecimal = 0x6E,
  kDivide = 0x6F,
  kF1 = 0x70,
  kOemCharacter = 0xDF,
};

// A virtualKey of 0 means that the key is not reported to the program at all.
struct KeyInfo {
  unsigned virtualKey = 0;
  bool extended = false;
};

// Looks at the key's position first (keypad, function keys) and at the layout's symbol after that.
// The keypad has to come first, because its symbols depend on more than the place of the key.
KeyInfo Translate(const SDL_Keysym& key) {
  const SDL_Scancode scan = key.scancode;
  // The keypad is told apart by where the key is, whatever Num Lock says.
  if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9)
    return {kNumpad0 + 1 + static_cast<unsigned>(scan - SDL_SCANCODE_KP_1), false};
  switch (scan) {
    // SDL numbers the keypad 1 to 9 and then 0, so zero lies outside the range above. There the 3
    // gives 0x60 + 1 + 2 = 0x63.
    case SDL_SCANCODE_KP_0:
      return {kNumpad0, false};
    case SDL_SCANCODE_KP_PLUS:
      return {kAdd, false};
    case SDL_SCANCODE_KP_MINUS:
      return {kSubtract, false};
    case SDL_SCANCODE_KP_MULTIPLY:
      return {kMultiply, false};
    case SDL_SCANCODE_KP_DIVIDE:
      return {kDivide, true};
    case SDL_SCANCODE_KP_PERIOD:
      return {kDecimal, false};
    // Shares its virtual key with the main Return; only the extended flag tells them apart.
    case SDL_SCANCODE_KP_ENTER:
      return {kReturn, true};
    default:
      break;
  }
  if (scan >= SDL_SCANCODE_F1 && scan <= SDL_SCANCODE_F12) return {kF1 + static_cast<unsigned>(scan - SDL_SCANCODE_F1), false};
  const SDL_Keycode code = key.sym;
  // SDL's letter symbols are lower case, while virtual keys use the capitals' codes: SDLK_c
  // becomes 'C' (0x43), with or without Shift.
  if (code >= SDLK_a && code <= SDLK_z) return {static_cast<unsigned>('A' + (code - SDLK_a)), false};
  if (code >= SDLK_0 && code <= SDLK_9) return {static_cast<unsigned>('0' + (code - SDLK_0)), false};
  switch (code) {
    case SDLK_BACKSPACE:
      return {kBack, false};
    case SDLK_TAB:
      return {kTab, false};
    case SDLK_RETURN:
      return {kReturn, false};
    case SDLK_ESCAPE:
      return {kEscape, false};
    case SDLK_SPACE:
      return {kSpace, false};
    case SDLK_PAGEUP:
      return {kPrior, true};
    case SDLK_PAGEDOWN:
      return {kNext, true};
    case SDLK_END:
      return {kEnd, true};
    case SDLK_HOME:
      return {kHome, true};
    case SDLK_LEFT:
      return {kLeft, true};
    case SDLK_UP:
      return {kUp, true};
    case SDLK_RIGHT:
      return {kRight, true};
    case SDLK_DOWN:
      return {kDown, true};
    case SDLK_INSERT:
      return {kInsert, true};
    case SDLK_DELETE:
      return {kDelete, true};
    case SDLK_PAUSE:
      return {kPause, false};
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return {kShift, false};
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return {kControl, false};
    case SDLK_LALT:
      return {kMenu, false};
    // AltGr only types characters; it is not the Alt of menus and accelerators.
    case SDLK_RALT:
    case SDLK_MODE:
      return {0, false};
    default:
      // Umlauts, punctuation and other unlisted keys share this number; where such a key types
      // something, the text attached in PollEvent tells which character it was.
      return {kOemCharacter, false};
  }
}

// Milliseconds of the program's clock, not SDL's event stamps. The 32-bit value wraps about every
// 49.7 days.
std::uint32_t Now() { return static_cast<std::uint32_t>(ProgramClock().NowMicroseconds() / 1000); }

}  // namespace

// Owns the SDL objects. The pointers stay null until Open has made them.
struct SdlPresenter::Impl {
  int width;
  int height;
  int scale;
  std::string error;
  bool initialized = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::deque<SDL_Event> waiting;  // events taken from SDL but not yet handed on
  // Keyed by the image's address, so a shape is converted once. An image changed in place later
  // would still show its old shape.
  std::map<const CursorImage*, SDL_Cursor*> cursors;

  bool Next(SDL_Event& event) {
    if (!waiting.empty()) {
      event = waiting.front();
      waiting.pop_front();
      return true;
    }
    return SDL_PollEvent(&event) != 0;
  }

  // The text a key types comes as an event of its own right after the key.
  std::string TextFollowing() {
    // Looks one event ahead at most. An event that is not text stays at the front of waiting,
    // where Next finds it; the result is then empty.
    SDL_Event next;
    if (waiting.empty() && SDL_PollEvent(&next)) waiting.push_back(next);
    if (!waiting.empty() && waiting.front().type == SDL_TEXTINPUT) {
      std::string text = waiting.front().text.text;
      waiting.pop_front();
      return text;
    }
    return {};
  }

  void Show() {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
};

SdlPresenter::SdlPresenter(int width, int height, int scale) : impl_(std::make_unique<Impl>()) {
  impl_->width = width;
  impl_->height = height;
  // A factor of zero or less becomes 1, so the window never shrinks to nothing.
  impl_->scale = scale > 0 ? scale : 1;
}

SdlPresenter::~SdlPresenter() {
  // Freed from the dependent objects to their owners: texture, renderer, window, and SDL itself
  // last.
  for (auto& entry : impl_->cursors) SDL_FreeCursor(entry.second);
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->initialized) SDL_Quit();
}

const std::string& SdlPresenter::Error() const { return impl_->error; }

bool SdlPresenter::Open() {
  Impl& s = *impl_;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    s.error = SDL_GetError();
    return false;
  }
  // Noted at once, so that the destructor shuts SDL down even when a later step fails.
  s.initialized = true;
  s.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width * s.scale,
                              s.height * s.scale, 0);
  // Each object is made only if the one before it exists, so the single test of the texture below
  // catches a failure at any stage.
  if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  if (s.renderer) {
    // With a logical size SDL also converts mouse positions: at scale 2, a click at (100, 60) in
    // the window arrives as (50, 30), so PollEvent passes coordinates on unchanged.
    SDL_RenderSetLogicalSize(s.renderer, s.width, s.height);
    SDL_RenderSetIntegerScale(s.renderer, SDL_TRUE);
    s.texture =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
  }
  if (!s.texture) {
    s.error = SDL_GetError();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

void SdlPresenter::Present(const Frame& frame) {
  Impl& s = *impl_;
  // A frame of another size is dropped, not stretched; the texture keeps the size given at
  // construction.
  if (!s.texture || frame.width != s.width || frame.height != s.height) return;
  SDL_UpdateTexture(s.texture, nullptr, frame.pixels.data(), frame.width * 4);
  s.Show();
}

bool SdlPresenter::PollEvent(InputEvent& out) {
  Impl& s = *impl_;
  SDL_Event event;
  // Events without meaning for the program are skipped inside the loop, so FALSE means that
  // nothing is left, not that one event was ignored.
  while (s.Next(event)) {
    out = InputEvent{};
    out.timeMs = Now();
    switch (event.type) {
      case SDL_QUIT:
        out.kind = InputEvent::Kind::kEndSession;
        return true;
      case SDL_WINDOWEVENT:
        // The texture still holds the last frame, so a repaint needs no new one from the program.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) s.Show();
        continue;
      case SDL_MOUSEMOTION:
        out.kind = InputEvent::Kind::kMouseMove;
        out.x = event.motion.x;
        out.y = event.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) continue;
        out.kind =
            event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::kButtonDown : InputEvent::Kind::kButtonUp;
        out.button =
            event.button.button == SDL_BUTTON_LEFT ? InputEvent::Button::kLeft : InputEvent::Button::kRight;
        out.x = event.button.x;
        out.y = event.button.y;
        return true;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyInfo key = Translate(event.key.keysym);
        if (key.virtualKey == 0) {
          // Text directly behind an unreported key is dropped with it.
          if (event.type == SDL_KEYDOWN) s.TextFollowing();
          continue;
        }
        out.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp;
        out.virtualKey = key.virtualKey;
        out.extended = key.extended;
        out.repeat = event.key.repeat != 0;
        // Only a press takes text: an umlaut key gives one event with kOemCharacter and the umlaut
        // as its text.
        if (event.type == SDL_KEYDOWN) out.text = s.TextFollowing();
        return true;
      }
      case SDL_TEXTINPUT:
        // Text without a key of its own (a composed character).
        out.kind = InputEvent::Kind::kText;
        out.text = event.text.text;
        return true;
      default:
        continue;
    }
  }
  return false;
}

bool SdlPresenter::WaitEvent() {
  Impl& s = *impl_;
  if (!s.waiting.empty()) return true;
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) return false;
  // SDL_WaitEvent removes the event from SDL's queue, so it is kept for PollEvent. It may be one
  // that PollEvent skips; a TRUE here does not promise input.
  s.waiting.push_back(event);
  return true;
}

// Collects new events into SDL's queue without taking any out.
void SdlPresenter::Idle() { SDL_PumpEvents(); }

void SdlPresenter::SetCursor(const CursorImage* cursor) {
  Impl& s = *impl_;
  if (!cursor) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_ShowCursor(SDL_ENABLE);
  auto found = s.cursors.find(cursor);
  if (found == s.cursors.end()) {
    // A copy, because the pixels are changed: a top byte of 1 marks an inverting pixel, so
    // 0x01FFFFFF becomes 0xFF000000.
    std::vector<std::uint32_t> pixels = cursor->pixels;
    // SDL cannot invert what lies under a cursor; such pixels show black.
    for (std::uint32_t& pixel : pixels)
      if ((pixel >> 24) == 1) pixel = 0xFF000000;
    // The surface only points into the copy, which must live until the cursor is made.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), cursor->width, cursor->height, 32, cursor->width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* made = surface ? SDL_CreateColorCursor(surface, cursor->hotX, cursor->hotY) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    // A failed conversion is stored as null too: it is not tried again, and the previous shape
    // stays.
    found = s.cursors.emplace(cursor, made).first;
  }
  if (found->second) SDL_SetCursor(found->second);
}

void SdlPresenter::SetTitle(std::string_view title) {
  // The string copy supplies the ending zero that a string_view need not have.
  if (impl_->window) SDL_SetWindowTitle(impl_->window, std::string(title).c_str());
}

void SdlPresenter::Beep() {
  // SDL has no sound of its own for this; the terminal's bell stands in.
  std::fputs("\a", stderr);
}
