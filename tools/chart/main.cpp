#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "common/file_size_signal.h"
#include "services/atlas/atlas.h"
#include "tools/chart/batch.h"
#include "tools/chart/chart_tool.h"

namespace {

// Qt's own notes (such as a missing runtime folder) are not the tool's to print: its standard
// error holds one line for bad input and nothing else.
void keepQtNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // The batch reads and writes through the streams' own buffers, which can also tell when the
  // input has nothing more ready (stdio's cannot); before any input or output, as it must be.
  if (isBatch(args)) std::ios::sync_with_stdio(false);
  if (std::find(args.begin(), args.end(), "--version") != args.end()) {
    std::cout << "orbisca-chart " ORBISCA_VERSION "\n";
    return 0;
  }
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string programDir = ec ? std::string() : self.parent_path().string();
  // Pictures are painted without a window, so no display is needed.
  std::unique_ptr<QGuiApplication> app;
  if (chartToolPaints(args)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtNotesQuiet);
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  common::ignoreFileSizeSignal();  // output past a size limit fails as a write, reported below
  const std::string atlasFile = services::findAtlasFile(programDir);
  const int status = isBatch(args) ? runBatch(args, std::cin, std::cout, std::cerr, atlasFile)
                                   : runChartTool(args, std::cout, std::cerr, atlasFile);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "orbisca-chart: the output could not be written\n";
    return status ? status : 1;
  }
  return status;
}
