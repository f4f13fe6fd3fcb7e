// The Orbisca app: full screen on a phone, a phone-shaped window on a desktop.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

#include "platform/clock.h"
#include "platform/stage.h"
#include "shell/app_settings.h"
#include "shell/Main.h"

namespace {

// A desktop window of the design's proportions, as tall as the design when the screen allows
// and smaller on short screens; the screens stretch to whatever size it gets.
QSize desktopWindowSize() {
  const QSize design(int(platform::kDesignWidth), int(platform::kDesignHeight));
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return design;
  const int room = screen->availableGeometry().height() - 48;  // leave the window's title bar
  if (room >= design.height()) return design;
  const int height = std::max(room, design.height() / 2);
  return QSize(height * design.width() / design.height(), height);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbisca"));
  QApplication::setOrganizationName(QStringLiteral("Orbisca"));

#ifdef Q_OS_ANDROID
  platform::Stage stage(QGuiApplication::primaryScreen()->size());
  stage.showFullScreen();
#else
  platform::Stage stage(desktopWindowSize());
  stage.view()->setWindowTitle(QStringLiteral("Orbisca"));
  stage.view()->setFixedSize(stage.displaySize());
  stage.show();
#endif

  platform::SystemClock clock;
  QSettings settings;  // organisation and application "Orbisca"
  Main main(stage, clock, AppSettings::load(settings));
  main.keepSettingsIn(&settings);  // the settings panel writes its changes through
  return QApplication::exec();
}
