// The item reader of every text file and keyboard answer, and the conversions of
// number texts. The bytes are read as a file in the shapes the readers ask for (all
// strings, all numbers of each kind, the six items of a bed identifier entry), each
// line as a keyboard answer of the shapes the prompts ask for, and each line as the
// text of a numeric prompt.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "fuzz/support.h"
#include "platform/error.h"
#include "platform/text_stream.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace {

using qvcommon::ItemKind;
using qvcommon::ItemReader;

// One item of a file read by a reader of a given shape.
using ReadItem = std::function<void(ItemReader&, std::size_t index)>;

void readFile(std::string_view text, const ReadItem& item) {
  platform::StringTextStream stream{std::string(text)};
  ItemReader reader(stream);
  try {
    for (std::size_t index = 0; !reader.atEnd(); ++index) item(reader, index);
  } catch (const platform::BasicError& e) {
    // Reading past the end, and a number too large for an integer: what the readers
    // of the programs handle.
    if (e.number() != platform::err::InputPastEnd && e.number() != platform::err::Overflow) throw;
  }
}

void convert(double value) {
  qvcommon::numberText(value);
  qvcommon::freeForm(static_cast<float>(value));
  try {
    qvcommon::toInteger(value);
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::Overflow) throw;
  }
  try {
    qvcommon::toLongInteger(value);
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::Overflow) throw;
  }
}

constexpr ItemKind kOneString[] = {ItemKind::String};
constexpr ItemKind kOneNumber[] = {ItemKind::Number};
constexpr ItemKind kStringNumber[] = {ItemKind::String, ItemKind::Number};
// Degrees, minutes, seconds and letter of a latitude, then of a longitude.
constexpr ItemKind kLatLon[] = {ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String,
                                ItemKind::Number, ItemKind::Number, ItemKind::Number, ItemKind::String};
const std::array<std::span<const ItemKind>, 4> kAnswers = {kOneString, kOneNumber, kStringNumber, kLatLon};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::asText(data, size);

  readFile(text, [](ItemReader& r, std::size_t) { r.readString(); });
  readFile(text, [](ItemReader& r, std::size_t) { convert(r.readNumber()); });
  readFile(text, [](ItemReader& r, std::size_t) { r.readSingle(); });
  readFile(text, [](ItemReader& r, std::size_t) { r.readInteger(); });
  readFile(text, [](ItemReader& r, std::size_t) {
    if (auto v = r.readNumberChecked()) convert(*v);
  });
  readFile(text, [](ItemReader& r, std::size_t i) {
    if (i % 6 == 0) {
      r.readString();
    } else if (auto v = r.readSingleChecked()) {
      convert(*v);
    }
  });

  for (std::string_view rest = text; !rest.empty();) {
    auto [line, after] = fuzz::splitAt(rest, '\n');
    rest = after;
    for (auto kinds : kAnswers) {
      if (auto items = qvcommon::splitAnswer(line, kinds)) {
        for (const auto& item : *items) convert(item.number);
      }
    }
    convert(qvcommon::textToNumber(line));
    qvcommon::numberText(qvcommon::textToSingle(line));
  }
  return 0;
}
