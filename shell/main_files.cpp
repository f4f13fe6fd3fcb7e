// Main: chart files. The load and save dialogs of the form, the listing of the chart folder, and
// the chart file written from the form's fields and read back into them.
#include "shell/Main.h"

#include <QString>

#include "shell/chart_file.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

void Main::wireFileDialogs() {
  wndNew->wndFileSel->btnCancel->onTap([this](QPointF) { onCancelFile(); });
  wndNew->wndFileSel->btnOK->onTap([this](QPointF) { onCancelFile(); });
  wndNew->wndFileSaveSel->btnCancel->onTap([this](QPointF) { onCancelSaveFile(); });
  wndNew->wndFileSaveSel->btnOK->onTap([this](QPointF) { onSaveFile(); });
}

void Main::closeFileDialogs() {
  // A dialog's list lives only as long as the dialog is open.
  for (FileDialog* dialog : {wndNew->wndFileSel, wndNew->wndFileSaveSel}) {
    dialog->hide();
    dialog->selList->closeList();
  }
}

std::vector<std::string> Main::chartNames() const {
  std::vector<std::string> names;
  for (const QString& path : documents_.list(qs(strFolder)))
    names.push_back(chartfile::nameOffered(path.toStdString()));
  return names;
}

// ---- Loading

void Main::on_Load() {
  closeFileDialogs();
  onNew();
  showTabBar(false);
  FileDialog* dialog = wndNew->wndFileSel;
  dialog->txtTitle->setText(QStringLiteral("Load"));
  dialog->show();
  SelListBox::open(
      *dialog->selList, "chart file",
      [this](int position, const std::string& name) { onFile(position, name); }, 0, 0, 0,
      chartNames(), dialog->MASK);
}

void Main::onFile(int, const std::string& name) {
  showTabBar(true);
  closeFileDialogs();
  const std::optional<QString> text = documents_.readText(
      qs(strFolder), qs(name + std::string(chartfile::kExtension)), qint64(chartfile::kMaxBytes));
  if (!text) return;
  const std::vector<std::string> pairs = chartfile::splitPairs(text->toStdString());
  // In the order of chartfile::kKeys.
  const std::array<void (*)(Main&, const QString&), 10> writers = {
      [](Main& m, const QString& v) { m.wndNew->txtYear->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtMonth->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtDay->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtHour->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtMinute->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtZone->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtDayLight->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtLat->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtLong->setText(v); },
      [](Main& m, const QString& v) { m.wndNew->txtPlace->setText(v); },
  };
  for (std::size_t k = 0; k < chartfile::kKeys.size(); ++k) {
    if (const std::optional<std::string> value = chartfile::decodeVars(pairs, chartfile::kKeys[k]))
      writers[k](*this, qs(*value));
  }
  // The stored zone and daylight stand as saved: no zone lookup, no place search.
  refreshDateAndTime();
}

// ---- Saving

void Main::on_Save() {
  closeFileDialogs();
  onNew();
  showTabBar(false);
  FileDialog* dialog = wndNew->wndFileSaveSel;
  dialog->txtTitle->setText(QStringLiteral("Save:"));
  dialog->bringToFront();
  dialog->show();
  documents_.makeFolder(qs(strFolder));  // a failure shows as an empty list and a failed save
  SelListBox::open(
      *dialog->selList, "or add file to save",
      [this](int position, const std::string& name) { onSelSaveFile(position, name); }, 0, 0,
      0, chartNames(), dialog->MASK);
}

void Main::onSelSaveFile(int, const std::string& name) {
  wndNew->wndFileSaveSel->txtFile->setText(qs(name));
}

void Main::onSaveFile() {
  // The tab bar is stacked above every screen already.
  showTabBar(true);
  Save();
}

void Main::Save() {
  const QString name = wndNew->wndFileSaveSel->txtFile->text();
  if (chartfile::isPlainName(name.toStdU16String())) {
    documents_.makeFolder(qs(strFolder));
    const chartfile::Values values = {
        wndNew->txtYear->text().toStdString(),   wndNew->txtMonth->text().toStdString(),
        wndNew->txtDay->text().toStdString(),    wndNew->txtHour->text().toStdString(),
        wndNew->txtMinute->text().toStdString(), wndNew->txtZone->text().toStdString(),
        wndNew->txtDayLight->text().toStdString(), wndNew->txtLat->text().toStdString(),
        wndNew->txtLong->text().toStdString(),   wndNew->txtPlace->text().toStdString()};
    if (!documents_.writeText(qs(strFolder), name + qs(chartfile::kExtension),
                              qs(chartfile::line(values)))) {
      // Nothing was written and the old file stands: the dialog stays open, and with it the
      // tab bar stays hidden.
      showTabBar(false);
      return;
    }
  }
  showTabBar(true);
  closeFileDialogs();
}

void Main::onCancelFile() {
  showTabBar(true);
  closeFileDialogs();
}

void Main::onCancelSaveFile() {
  SelListBox::removeLastColumn();
  showTabBar(true);
  closeFileDialogs();
}
