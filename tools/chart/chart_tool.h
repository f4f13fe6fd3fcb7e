// orbisca-chart: computes a chart from the command line and prints it as a table or as JSON.
// The arguments become the same form texts the app holds, so the numbers match the app's.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

// Runs the tool on args (without the program name). Returns the exit code: 0 on success, 2 on
// bad input, in which case one line goes to err and nothing to out.
int runChartTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
