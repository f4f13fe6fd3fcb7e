#include "shell/settings_panel.h"

#include <QLineEdit>

#include "platform/line_layer.h"
#include "platform/stage.h"
#include "shell/data_credits.h"
#include "shell/look.h"
#include "shell/sky.h"

namespace {

using platform::kDesignHeight;
using platform::kDesignWidth;
using ui::caption;
using ui::card;

constexpr QSizeF kScreen(kDesignWidth, kDesignHeight);
constexpr double kContentWidth = kDesignWidth - 2 * look::kMargin;
constexpr double kRowHeight = 76;

constexpr QSizeF kSwitch(52, 30);
constexpr double kKnob = 24;
constexpr double kRadio = 24;
constexpr double kDot = 12;

// Shown back: eight bullets whatever the key's length, so that the mask tells nothing of it.
const QString kBullets = QString(8, QChar(0x2022));
constexpr std::size_t kShownTail = 4;
constexpr std::size_t kTailFrom = 12;

platform::Element* rule(QGraphicsItem* parent, double x, double y, double width) {
  auto* line = new platform::Element(QSizeF(width, 1), parent);
  line->setPos(x, y);
  line->setFill(look::hairline);
  line->setTakesHits(false);
  return line;
}

platform::Element* disc(QGraphicsItem* parent, double diameter) {
  auto* round = new platform::Element(QSizeF(diameter, diameter), parent);
  round->setTakesHits(false);
  return round;
}

}  // namespace

QString maskedKey(std::string_view key) {
  if (key.empty()) return {};
  if (key.size() < kTailFrom) return kBullets;
  return kBullets + QString::fromUtf8(key.substr(key.size() - kShownTail).data(), kShownTail);
}

// ---- A row with a switch or a radio dot

SettingsRow::SettingsRow(QRectF rect, const QString& title, const QString& line, Mark mark,
                         QGraphicsItem* parent)
    : platform::Element(rect.size(), parent), mark_(mark) {
  setPos(rect.topLeft());
  setTakesHits(true);
  const double markWidth = mark == Mark::Switch ? kSwitch.width() : kRadio;
  const double textWidth = rect.width() - 20 - markWidth - 36;
  txtTitle = ui::textAcross(this, title, 20, 13, textWidth, look::kBody, look::text, true,
                            Qt::AlignLeft);
  txtLine = ui::textAcross(this, line, 20, 43, textWidth, look::kCaption + 1, look::muted, false,
                           Qt::AlignLeft);
  if (mark == Mark::Switch) {
    track_ = disc(this, 0);
    track_->setSize(kSwitch);
    track_->setPos(rect.width() - 20 - kSwitch.width(), (rect.height() - kSwitch.height()) / 2);
    knob_ = disc(track_, kKnob);
  } else {
    track_ = disc(this, kRadio);
    track_->setPos(rect.width() - 20 - kRadio, (rect.height() - kRadio) / 2);
    knob_ = disc(track_, kDot);
    knob_->setPos((kRadio - kDot) / 2, (kRadio - kDot) / 2);
  }
  setOn(false);
}

void SettingsRow::setOn(bool on) {
  on_ = on;
  if (mark_ == Mark::Switch) {
    const double inset = (kSwitch.height() - kKnob) / 2;
    track_->setFill(on ? look::gold : look::surfaceHigh, kSwitch.height() / 2,
                    on ? look::gold : look::hairline, 1);
    knob_->setFill(on ? look::onGold : look::lavender, kKnob / 2);
    knob_->setPos(on ? kSwitch.width() - inset - kKnob : inset, inset);
  } else {
    track_->setFill(look::surface, kRadio / 2, on ? look::gold : look::muted, 2);
    knob_->setFill(look::gold, kDot / 2);
    knob_->setVisible(on);
  }
}

// ---- The panel

SettingsPanel::SettingsPanel(QGraphicsItem* parent) : platform::Element(kScreen, parent) {
  auto* ground = new platform::Element(kScreen, this);
  ground->setFill(look::sky);  // takes every press that no control takes
  sky::stars(ground, {0, 0, kDesignWidth, 120}, 30, 7);

  btnBack = new ui::Button({10, 22, 52, 52}, {}, ui::Button::Style::Quiet, this);
  auto* chevron = new platform::LineLayer(btnBack);
  chevron->addLine({31, 15}, {20, 26}, 3, look::gold);
  chevron->addLine({20, 26}, {31, 37}, 3, look::gold);
  ui::text(this, QStringLiteral("Settings"), {64, 29}, look::kHeading, look::gold, true);

  // The chart.
  caption(this, QStringLiteral("CHART"), 100);
  platform::Element* chartCard = card(this, {look::kMargin, 120, kContentWidth, kRowHeight});
  rowExactPlace = new SettingsRow(
      {0, 0, kContentWidth, kRowHeight}, QStringLiteral("Use the exact birthplace"),
      QStringLiteral("Counts the minutes of latitude and longitude"),
      SettingsRow::Mark::Switch, chartCard);

  // The place search.
  caption(this, QStringLiteral("PLACE SEARCH"), 224);
  const double keyTop = 2 * kRowHeight + 14;
  platform::Element* placeCard = card(this, {look::kMargin, 244, kContentWidth, keyTop + 104});
  rowAtlas = new SettingsRow({0, 0, kContentWidth, kRowHeight}, QStringLiteral("Offline atlas"),
                             QStringLiteral("Built in, works without a network"),
                             SettingsRow::Mark::Radio, placeCard);
  rule(placeCard, 20, kRowHeight, kContentWidth - 40);
  rowWeb = new SettingsRow({0, kRowHeight, kContentWidth, kRowHeight},
                           QStringLiteral("Web services"),
                           QStringLiteral("Google Maps, with your own API key"),
                           SettingsRow::Mark::Radio, placeCard);
  rule(placeCard, 20, 2 * kRowHeight, kContentWidth - 40);

  txtKeyCaption = ui::text(placeCard, {}, {20, keyTop}, look::kCaption, look::muted);
  auto* field = new platform::Element(QSizeF(kContentWidth - 40, look::kFieldHeight), placeCard);
  field->setPos(20, keyTop + 22);
  field->setFill(look::sky, look::kRadius, look::hairline, 1);
  const double clearWidth = 84;
  txtKeyHint = ui::text(field, {}, {14, 15}, look::kBody - 2, look::muted);
  txtApiKey = new platform::LineEdit(QSizeF(field->size().width() - 28 - clearWidth, 40), field);
  txtApiKey->setPos(14, 8);
  txtApiKey->setFontFamily(look::family);
  txtApiKey->setFontPixelSize(look::kBody);
  txtApiKey->setColor(look::text);
  QLineEdit* edit = txtApiKey->lineEdit();
  edit->setEchoMode(QLineEdit::Password);
  edit->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                            Qt::ImhNoAutoUppercase);
  // The hint stands in the empty field and goes once typing starts.
  platform::TextField* hint = txtKeyHint;
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [hint](const QString& typed) { hint->setVisible(typed.isEmpty()); });
  btnClearKey = new ui::Button({field->size().width() - clearWidth - 4, 4, clearWidth, 48},
                               QStringLiteral("Remove"), ui::Button::Style::Quiet, field);
  btnClearKey->txt->setColor(look::gold);
  btnClearKey->txt->setFontPixelSize(look::kCaption + 2);
  btnClearKey->setText(btnClearKey->text());  // centre the smaller label again

  // Credits.
  caption(this, QStringLiteral("DATA AND CREDITS"), 546);
  platform::Element* creditsCard = card(this, {look::kMargin, 566, kContentWidth, 0});
  txtCredits = ui::textAcross(
      creditsCard,
      QString::fromStdString(form::dataCredits()),
      20, 16, kContentWidth - 40, look::kCaption + 1, look::lavender, false, Qt::AlignLeft);
  creditsCard->setSize(QSizeF(kContentWidth, txtCredits->height() + 32));
}

void SettingsPanel::showSettings(const AppSettings& settings) {
  rowExactPlace->setOn(settings.exactPlace);
  rowAtlas->setOn(settings.placeService == AppSettings::PlaceService::Atlas);
  rowWeb->setOn(settings.placeService == AppSettings::PlaceService::Web);
  const bool stored = !settings.apiKey.empty();
  // The web services chosen without a key: the atlas answers, and the caption says so.
  const bool waitingForKey = !stored && settings.placeService == AppSettings::PlaceService::Web;
  txtKeyCaption->setText(waitingForKey
                             ? QStringLiteral("API key \u00B7 until one is saved, the offline "
                                              "atlas answers")
                             : QStringLiteral("API key for the web services"));
  txtKeyCaption->setColor(waitingForKey ? look::gold : look::muted);
  txtKeyHint->setText(stored ? QStringLiteral("Saved  ") + maskedKey(settings.apiKey)
                             : QStringLiteral("Paste your key"));
  txtKeyHint->setVisible(txtApiKey->text().isEmpty());
  btnClearKey->setVisible(stored);
}

std::string SettingsPanel::typedKey() const { return txtApiKey->text().trimmed().toStdString(); }

void SettingsPanel::clearTypedKey() { txtApiKey->setText({}); }
