/*
 * Checks how scripted bytes become keys and how those keys pass through the keyboard's queue, line
 * input and F9 trap. Some tests read keys straight from the scripted backend; the rest build a
 * whole scripted PC. Two of the screen tests collect the screens written out around waits, and a
 * third checks how a run ends once the keys are used up. In the trap tests, a handler that itself
 * waits for a key shows when a press is acted on, remembered or dropped.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/pc.h"
#include "platform/scripted_backend.h"
#include "platform/text_screen.h"

namespace platform {
namespace {

// The loop has no exit of its own: it stops when waitKey throws EndOfInput, and the keys gathered
// so far are the result.
std::vector<Key> allKeys(const std::string& input) {
  TextScreen screen;
  ScriptedBackend backend(screen, input, nullptr);
  std::vector<Key> out;
  try {
    for (;;) out.push_back(backend.waitKey());
  } catch (const EndOfInput&) {
  }
  return out;
}

// A sequence is consumed up to its final byte even when it means nothing, so only the z of the 99
// case comes out. An Escape that starts no sequence stands as a key, and leading zeros don't
// change a number: 0000000020 is still 20, F9.
TEST(ScriptedKeys, BytesAndEscapeSequencesBecomePcKeys) {
  struct Case {
    std::string input;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"ab", {"a", "b"}},
      {"\n\r", {keys::Enter, keys::Enter}},
      {"\x7f", {keys::Backspace}},
      {"\x1b[20~", {keys::F9}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {keys::Up, keys::Down, keys::Right, keys::Left}},
      {"\x1bOP\x1bOS", {keys::F1, keys::F4}},
      {"\x1b[3~\x1b[2~\x1b[5~\x1b[6~", {keys::Delete, keys::Insert, keys::PageUp, keys::PageDown}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~", {keys::Home, keys::End, keys::Home, keys::End}},
      {"\x1b[15~\x1b[21~", {keys::F5, keys::F10}},
      {"\x1bx", {keys::Escape, "x"}},
      {"\x1b", {keys::Escape}},
      {"\x1b[99~z", {"z"}},  // an unknown sequence is no key
      // A number of any length is no key either, and is read without overflowing.
      {"\x1b[2147483648~z\x1b[99999999999999999999;5~y", {"z", "y"}},
      {"\x1b[0000000020~", {keys::F9}},
  };
  for (const auto& c : cases) EXPECT_EQ(allKeys(c.input), c.keys) << c.input;
}

TEST(ScriptedKeys, TheInputHasEndedOnceTheLastKeyIsTakenAndNothingIsPutBack) {
  auto pc = makeScriptedPc("a");
  EXPECT_FALSE(pc->keyboard.inputEnded());
  auto k = pc->keyboard.poll();
  ASSERT_TRUE(k);
  EXPECT_TRUE(pc->keyboard.inputEnded());
  pc->keyboard.unread(*k);
  EXPECT_FALSE(pc->keyboard.inputEnded());
}

// checkEvents moves a key into the queue, yet a discard must not drop it, or the script would fall
// out of step with the program.
TEST(ScriptedKeys, DiscardingTypeAheadKeepsEveryScriptedKey) {
  auto pc = makeScriptedPc("ab");
  pc->keyboard.checkEvents();  // "a" is now queued
  pc->keyboard.discardTypeAhead();
  EXPECT_EQ(pc->keyboard.wait(), "a");
  pc->keyboard.discardTypeAhead();
  EXPECT_EQ(pc->keyboard.wait(), "b");
}

TEST(ScriptedScreens, WrittenBeforeEachWaitOnlyWhenChangedAndAtTheEnd) {
  std::string screens;
  auto pc = makeScriptedPc("xy", &screens);
  int status = pc->run([](Pc& p) {
    p.screen.write("one");
    p.keyboard.wait();
    p.keyboard.wait();  // unchanged: not written again
    p.screen.write(" two");
  });
  EXPECT_EQ(status, 0);
  // Row 1 brings its own newline and 24 empty rows follow, making 25; a form feed on its own line
  // closes each screen.
  std::string blank(24, '\n');
  EXPECT_EQ(screens, "one\n" + blank + "\f\n" + "one two\n" + blank + "\f\n");
}

TEST(ScriptedScreens, WrittenBeforeAWaitThatATypedAheadKeyAnswers) {
  // A long loop looks at the keyboard between records and keeps what it finds; the
  // wait that takes that key later is still a wait, so its screen is written.
  std::string screens;
  auto pc = makeScriptedPc("xy", &screens);
  int status = pc->run([](Pc& p) {
    p.screen.write("listing");
    p.keyboard.checkEvents();
    p.screen.write(" page");
    // Only "listing page" is written here, since checkEvents is no wait and "listing" alone never
    // appears.
    EXPECT_EQ(p.keyboard.wait(), "x");
    p.screen.write(" next");
    EXPECT_EQ(p.keyboard.wait(), "y");
  });
  EXPECT_EQ(status, 0);
  std::string blank(24, '\n');
  EXPECT_EQ(screens, "listing page\n" + blank + "\f\n" + "listing page next\n" + blank + "\f\n");
}

TEST(ScriptedScreens, RunningOutOfKeysEndsWithStatusThree) {
  std::string screens;
  auto pc = makeScriptedPc("", &screens);
  std::FILE* err = std::tmpfile();
  int status = pc->run([](Pc& p) { p.keyboard.wait(); }, err);
  EXPECT_EQ(status, 3);
  // The message was written through the same stream, so the position must return to the start
  // before reading.
  std::rewind(err);
  char buf[64] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, err), nullptr);
  EXPECT_STREQ(buf, "end of input\n");
  std::fclose(err);
}

TEST(LineInput, EchoesAndTakesBackspace) {
  // The literal is split because a hex escape takes every hex digit after it, and C would join
  // \x7f. Backspace removes B and F9 adds nothing, leaving ACD.
  auto pc = makeScriptedPc(
      "AB\x7f"
      "C\x1b[20~D\n");
  std::string line = pc->keyboard.readLine(pc->screen);
  EXPECT_EQ(line, "ACD");
  EXPECT_EQ(pc->screen.rowText(1).substr(0, 4), "ACD ");
}

// The handler captures this, so the fixture must stay where it was built. Its wait takes the next
// scripted key, so a script that fires the trap needs one after F9.
struct TrapFixture {
  explicit TrapFixture(std::string keys) : pc(makeScriptedPc(std::move(keys))) {
    pc->keyboard.bindTrap([this] {
      ++calls;
      handlerKey = pc->keyboard.wait();
    });
  }
  std::unique_ptr<Pc> pc;
  int calls = 0;
  Key handlerKey;
};

TEST(F9Trap, OffDeliversF9AsAnOrdinaryKey) {
  TrapFixture f("\x1b[20~");
  EXPECT_EQ(f.pc->keyboard.wait(), keys::F9);
  EXPECT_EQ(f.calls, 0);
}

TEST(F9Trap, OnRunsTheHandlerAtTheNextCheck) {
  TrapFixture f("\x1b[20~q");
  f.pc->keyboard.setTrap(Keyboard::Trap::On);
  f.pc->keyboard.checkEvents();
  EXPECT_EQ(f.calls, 1);
  EXPECT_EQ(f.handlerKey, "q");
}

TEST(F9Trap, HeldRemembersThePressUntilTurnedOn) {
  TrapFixture f("\x1b[20~q");
  f.pc->keyboard.setTrap(Keyboard::Trap::Held);
  f.pc->keyboard.checkEvents();
  EXPECT_EQ(f.calls, 0);
  // Switching to On runs the handler for the held press at once, with no further checkEvents.
  f.pc->keyboard.setTrap(Keyboard::Trap::On);
  EXPECT_EQ(f.calls, 1);
}

TEST(F9Trap, KeysTypedAheadStayInOrder) {
  TrapFixture f("a\x1b[20~q");
  f.pc->keyboard.setTrap(Keyboard::Trap::On);
  f.pc->keyboard.checkEvents();  // finds "a": kept for later
  f.pc->keyboard.checkEvents();  // the queue is not empty: F9 not read yet
  EXPECT_EQ(f.calls, 0);
  EXPECT_EQ(f.pc->keyboard.wait(), "a");
  f.pc->keyboard.checkEvents();
  EXPECT_EQ(f.calls, 1);
}

// The check inside the scope takes F9 out of the input. Once the trap is Off the press is gone, so
// On runs nothing and x is the next key.
TEST(F9Trap, TurningItOffForgetsAPress) {
  TrapFixture f("\x1b[20~x");
  {
    TrapScope scope(f.pc->keyboard, Keyboard::Trap::Held);
    f.pc->keyboard.checkEvents();
  }
  EXPECT_EQ(f.pc->keyboard.trap(), Keyboard::Trap::Off);
  f.pc->keyboard.setTrap(Keyboard::Trap::On);
  EXPECT_EQ(f.calls, 0);
  EXPECT_EQ(f.pc->keyboard.wait(), "x");
}

}  // namespace
}  // namespace platform
