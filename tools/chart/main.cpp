#include <iostream>
#include <string_view>
#include <vector>

#include "tools/chart/chart_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return runChartTool(args, std::cout, std::cerr);
}
