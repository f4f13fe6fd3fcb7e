#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "services/atlas/atlas.h"
#include "tools/chart/chart_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string programDir = ec ? std::string() : self.parent_path().string();
  return runChartTool(args, std::cout, std::cerr, services::findAtlasFile(programDir));
}
