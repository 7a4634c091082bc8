// CONFIG8.PLT as start-up reads it: the plotter port, three numbers that nobody uses,
// then 18 line types, item by item whatever the lines they stand on.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/pc.h"
#include "platform/testing/scratch_files.h"
#include "qvbore/startup.h"

namespace qvbore {
namespace {

TEST(PlotterConfig, ReadsThePortAndTheLineTypesWhateverTheNumbersBeforeThem) {
  std::filesystem::path dir = qvtest::scratchDirForTest();
  {
    std::ofstream file(dir / "CONFIG8.PLT", std::ios::binary);
    // The three numbers may hold anything; the pairs need not stand one to a line.
    file << "\"COM2:1200,N,8,1\"\r\nABC,-1E30,7.5\r\n";
    for (int i = 1; i <= 18; ++i) file << (i + 10) << "," << (i * 0.5) << (i % 3 == 0 ? "\r\n" : ",");
  }
  auto pc = platform::makeScriptedPc("");
  SharedState state(*pc);
  state.qvDir = dir.string() + "\\";
  readPlotterConfig(state);
  EXPECT_EQ(state.plotterPort, "COM2:1200,N,8,1");
  for (int i = 1; i <= 18; ++i) {
    const auto& type = state.lineTypes[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(type.number, i + 10) << "line type " << i;
    EXPECT_EQ(type.length, static_cast<float>(i * 0.5)) << "line type " << i;
  }
  EXPECT_FALSE(pc->files.isOpen(1));
}

}  // namespace
}  // namespace qvbore
