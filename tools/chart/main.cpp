#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "common/file_size_signal.h"
#include "services/atlas/atlas.h"
#include "tools/chart/chart_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string programDir = ec ? std::string() : self.parent_path().string();
  common::ignoreFileSizeSignal();  // output past a size limit fails as a write, reported below
  const int status = runChartTool(args, std::cout, std::cerr, services::findAtlasFile(programDir));
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "orbisca-chart: the output could not be written\n";
    return status ? status : 1;
  }
  return status;
}
