#include "platform/terminal_backend.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graphics_window.h"
#include "platform/shell.h"
#include "platform/snapshot_folder.h"
#include "platform/text_screen.h"

namespace platform {
namespace {

// PC colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, white) in
// curses' order.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The PC's line-drawing and block characters and the letter of the terminal's own
// line-drawing character (the VT100 alternate set, as ncurses names them) that shows
// each under a locale that cannot show the PC's (LC_ALL=C). Double lines become single
// ones; ncurses falls back to ASCII where the terminal has no alternate set.
struct LineDrawing {
  const char* pc;
  char acs;
};
constexpr LineDrawing kLineDrawing[] = {
    {"\xB3\xBA", 'x'},              // vertical lines
    {"\xC4\xCD", 'q'},              // horizontal lines
    {"\xDA\xC9\xD5\xD6", 'l'},      // upper left corners
    {"\xBF\xBB\xB8\xB7", 'k'},      // upper right corners
    {"\xC0\xC8\xD4\xD3", 'm'},      // lower left corners
    {"\xD9\xBC\xBE\xBD", 'j'},      // lower right corners
    {"\xC3\xCC\xC6\xC7", 't'},      // tees pointing right
    {"\xB4\xB9\xB5\xB6", 'u'},      // tees pointing left
    {"\xC2\xCB\xD1\xD2", 'w'},      // tees pointing down
    {"\xC1\xCA\xCF\xD0", 'v'},      // tees pointing up
    {"\xC5\xCE\xD7\xD8", 'n'},      // crossings
    {"\xB0\xB1\xB2", 'a'},          // shades
    {"\xDB\xDC\xDD\xDE\xDF", '0'},  // blocks
    {"\xF8", 'f'},                  // degree
    {"\xF1", 'g'},                  // plus or minus
    {"\xF9\xFA\xFE", '~'},          // bullets
    {"\x18", '-'},                  // arrow up
    {"\x19", '.'},                  // arrow down
    {"\x1A", '+'},                  // arrow right
    {"\x1B", ','},                  // arrow left
};

// A PC character as shown under such a locale: ASCII as it stands, line drawing as
// above, anything else as "?".
chtype narrowCharacter(std::uint8_t pc) {
  if (pc >= 0x20 && pc < 0x7F) return pc;
  if (pc == 0) return ' ';
  for (const LineDrawing& drawing : kLineDrawing) {
    for (const char* c = drawing.pc; *c != '\0'; ++c) {
      if (static_cast<std::uint8_t>(*c) == pc) return NCURSES_ACS(drawing.acs);
    }
  }
  return '?';
}

class TerminalBackend : public Backend {
 public:
  TerminalBackend(TextScreen& screen, std::string snapshotFolder)
      : screen_(screen), snapshots_(std::move(snapshotFolder)) {
    std::setlocale(LC_ALL, "");
    unicode_ = std::string(nl_langinfo(CODESET)) == "UTF-8";
    initscr();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors()) {
      start_color();
      brightColours_ = COLORS >= 16;
      int pairs = 0;
      for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < 8; ++bg) {
          int pair = 1 + fg * 8 + bg;
          if (pair >= COLOR_PAIRS) continue;
          short f = kPcToCurses[fg & 7];
          if (fg >= 8 && brightColours_) f = static_cast<short>(f + 8);
          init_pair(static_cast<short>(pair), f, kPcToCurses[bg]);
          ++pairs;
        }
      }
      colours_ = pairs > 0;
    }
    active_ = true;
    screen_.setChangeHook([this] { drawSoon(); });
  }

  ~TerminalBackend() override {
    screen_.setChangeHook({});
    screen_.setTeeHook({});
    finish();
  }

  std::optional<Key> pollKey() override {
    if (detached_) return std::nullopt;
    drawSoon();
    // While a graphics mode is shown in a window, the keys come from the window.
    if (window_) return window_->pollKey();
    nodelay(stdscr, TRUE);
    for (;;) {
      wint_t ch;
      int r = wget_wch(stdscr, &ch);
      if (r == ERR) return std::nullopt;
      if (auto k = translate(r, ch)) return k;
    }
  }

  Key waitKey() override {
    snapshots_.saveIfChanged();
    if (detached_) return waitDetached();
    draw(false);
    if (window_) return window_->waitKey();
    nodelay(stdscr, FALSE);
    for (;;) {
      wint_t ch;
      int r = wget_wch(stdscr, &ch);
      if (r == ERR) continue;
      if (auto k = translate(r, ch)) return *k;
    }
  }

  int runCommand(const std::string& commandLine) override {
    // The command gets the real terminal. Until the next key is read, what the program
    // prints goes to the terminal as well, so the command's output stays in view.
    if (!detached_) {
      draw(true);
      def_prog_mode();
      endwin();
      std::fputs("\n", stdout);
      std::fflush(stdout);
      detached_ = true;
      screen_.setTeeHook([](std::string_view text) {
        std::string out = text == "\n" ? std::string("\r\n") : cp437ToUtf8(text);
        std::fputs(out.c_str(), stdout);
        std::fflush(stdout);
      });
    }
    return runShell(commandLine, nullptr);
  }

  void beep() override {
    if (detached_) {
      std::fputc('\a', stdout);
      std::fflush(stdout);
    } else {
      ::beep();
    }
  }
  void tone(double, double) override { beep(); }

  void showBeforeWait() override { snapshots_.saveIfChanged(); }

  // The mouse is the window's, when a window can be shown.
  bool hasMouse() const override { return GraphicsWindow::displayPresent(); }
  bool pollMouse() override { return window_ && !detached_ && window_->pollMouse(); }
  bool showsGraphics() const override { return GraphicsWindow::available(); }
  bool savesSnapshots() const override { return snapshots_.active(); }

  void showGraphics(const GraphicsScreen* picture) override {
    snapshots_.show(picture);
    if (!picture) {
      // Back to the text mode: the window goes, the terminal has the keys again.
      window_.reset();
      return;
    }
    if (window_)
      window_->show(*picture);
    else
      window_ = GraphicsWindow::open(*picture, mouse());
  }

  void finish() override {
    window_.reset();
    if (!active_) return;
    active_ = false;
    screen_.setTeeHook({});
    if (!detached_) {
      draw(true);
      endwin();
    }
  }

  void emergencyRestore() override {
    if (active_ && !detached_) endwin();
    active_ = false;
  }

 private:
  Key waitDetached() {
    termios saved;
    bool haveTerm = tcgetattr(0, &saved) == 0;
    if (haveTerm) {
      termios raw = saved;
      raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
      raw.c_cc[VMIN] = 1;
      raw.c_cc[VTIME] = 0;
      tcsetattr(0, TCSANOW, &raw);
    }
    unsigned char c = '\r';
    while (::read(0, &c, 1) < 0) {
    }
    // Swallow the rest of an escape sequence, if the key sent one.
    if (c == 27 && haveTerm) {
      termios quick = saved;
      quick.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
      quick.c_cc[VMIN] = 0;
      quick.c_cc[VTIME] = 1;
      tcsetattr(0, TCSANOW, &quick);
      unsigned char rest[16];
      while (::read(0, rest, sizeof rest) > 0) {
      }
    }
    if (haveTerm) tcsetattr(0, TCSANOW, &saved);
    screen_.setTeeHook({});
    detached_ = false;
    reset_prog_mode();
    clearok(curscr, TRUE);
    shadow_.clear();
    draw(true);
    if (c == '\n' || c == '\r') return keys::Enter;
    if (c == 127 || c == 8) return keys::Backspace;
    if (c == 27) return keys::Escape;
    return Key(1, static_cast<char>(c));
  }

  std::optional<Key> translate(int r, wint_t ch) {
    if (r == KEY_CODE_YES) {
      switch (ch) {
        case KEY_UP: return keys::Up;
        case KEY_DOWN: return keys::Down;
        case KEY_LEFT: return keys::Left;
        case KEY_RIGHT: return keys::Right;
        case KEY_HOME: return keys::Home;
        case KEY_END: return keys::End;
        case KEY_PPAGE: return keys::PageUp;
        case KEY_NPAGE: return keys::PageDown;
        case KEY_IC: return keys::Insert;
        case KEY_DC: return keys::Delete;
        case KEY_BACKSPACE: return keys::Backspace;
        case KEY_ENTER: return keys::Enter;
        case KEY_RESIZE:
          clearok(curscr, TRUE);
          shadow_.clear();
          draw(true);
          return std::nullopt;
        default:
          if (ch >= static_cast<wint_t>(KEY_F(1)) && ch <= static_cast<wint_t>(KEY_F(10)))
            return keys::extended(static_cast<char>(59 + (ch - KEY_F(1))));
          return std::nullopt;
      }
    }
    if (ch == '\r' || ch == '\n') return keys::Enter;
    if (ch == 127 || ch == 8) return keys::Backspace;
    if (ch < 128) return Key(1, static_cast<char>(ch));
    auto b = unicodeToCp437(static_cast<char32_t>(ch));
    if (!b) return std::nullopt;
    return Key(1, static_cast<char>(*b));
  }

  void drawSoon() {
    if (detached_ || !active_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - lastDraw_ < std::chrono::milliseconds(40)) return;
    draw(false);
  }

  attr_t attributeFor(std::uint8_t attr, short& pair) const {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    pair = colours_ ? static_cast<short>(1 + fg * 8 + bg) : 0;
    if (pair >= COLOR_PAIRS) pair = 0;
    attr_t a = A_NORMAL;
    if (fg >= 8 && !brightColours_) a |= A_BOLD;
    if (!colours_ && bg != 0) a |= A_REVERSE;
    return a;
  }

  void draw(bool force) {
    if (detached_ || !active_) return;
    lastDraw_ = std::chrono::steady_clock::now();
    int termRows, termCols;
    getmaxyx(stdscr, termRows, termCols);
    if (termRows < screen_.rows() || termCols < screen_.columns()) {
      // Part of the PC screen would be cut off, prompts and messages of its last rows
      // among them: ask for a larger terminal instead of showing a piece of it.
      drawTooSmall(termRows, termCols);
      return;
    }
    if (tooSmallShown_) {
      tooSmallShown_ = false;
      erase();
      shadow_.clear();
    }
    int rows = screen_.rows();
    int cols = screen_.columns();
    std::size_t size = static_cast<std::size_t>(screen_.rows() * screen_.columns());
    if (shadow_.size() != size) {
      shadow_.assign(size, Cell{0, 0xFF});
      force = true;
    }
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const Cell& cell = screen_.cell(r, c);
        Cell& old = shadow_[static_cast<std::size_t>((r - 1) * screen_.columns() + (c - 1))];
        if (!force && old.ch == cell.ch && old.attr == cell.attr) continue;
        old = cell;
        short pair;
        attr_t a = attributeFor(cell.attr, pair);
        if (!unicode_) {
          mvaddch(r - 1, c - 1, narrowCharacter(cell.ch) | a | COLOR_PAIR(pair));
          continue;
        }
        wchar_t wc[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
        cchar_t cc;
        setcchar(&cc, wc, a, pair, nullptr);
        mvadd_wch(r - 1, c - 1, &cc);
      }
    }
    int cr = std::min(screen_.row(), rows) - 1;
    int cc = std::min(screen_.column(), cols) - 1;
    move(cr < 0 ? 0 : cr, cc < 0 ? 0 : cc);
    refresh();
  }

  void drawTooSmall(int termRows, int termCols) {
    tooSmallShown_ = true;
    shadow_.clear();
    erase();
    std::string text = "Please make the terminal at least " + std::to_string(screen_.columns()) + " x " +
                       std::to_string(screen_.rows()) + " (it is " + std::to_string(termCols) + " x " +
                       std::to_string(termRows) + ").";
    int row = termRows / 2;
    int col = std::max(0, (termCols - static_cast<int>(text.size())) / 2);
    mvaddnstr(row, col, text.c_str(), termCols - col);
    refresh();
  }

  TextScreen& screen_;
  std::unique_ptr<GraphicsWindow> window_;
  SnapshotFolder snapshots_;
  bool tooSmallShown_ = false;
  std::vector<Cell> shadow_;
  bool active_ = false;
  bool detached_ = false;
  bool unicode_ = true;  // the locale's characters are Unicode (UTF-8)
  bool colours_ = false;
  bool brightColours_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace

std::unique_ptr<Backend> makeTerminalBackend(TextScreen& screen, std::string snapshotFolder) {
  return std::make_unique<TerminalBackend>(screen, std::move(snapshotFolder));
}

}  // namespace platform
