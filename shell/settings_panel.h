// wndSettings: the settings panel, opened from the start screen's gear. It shows the settings it
// is given and hands every change to its owner, who keeps and stores them and shows them again;
// the panel itself keeps no setting.
//
// The API key is a secret: the panel never shows it back, only masked (maskedKey), and the
// field a new key is typed into hides what is typed.
#pragma once

#include <QString>

#include <string_view>

#include "platform/element.h"
#include "platform/line_edit.h"
#include "platform/text_field.h"
#include "shell/app_settings.h"
#include "shell/widgets.h"

// A choice row of the panel: a title over a line that says what it does, with its mark (a
// switch or a radio dot) at the right. The whole row takes the tap.
class SettingsRow : public platform::Element {
 public:
  enum { Type = platform::kFirstAppItemType + 20 };
  enum class Mark { Switch, Radio };
  SettingsRow(QRectF rect, const QString& title, const QString& line, Mark mark,
              QGraphicsItem* parent);
  int type() const override { return Type; }

  void setOn(bool on);
  bool isOn() const { return on_; }

  platform::TextField* txtTitle;
  platform::TextField* txtLine;

 private:
  Mark mark_;
  bool on_ = false;
  platform::Element* track_;  // the switch's track, or the radio's ring
  platform::Element* knob_;   // the switch's knob, or the radio's dot
};

class SettingsPanel : public platform::Element {
 public:
  explicit SettingsPanel(QGraphicsItem* parent = nullptr);
  // The surface's height: the ground fills it.
  void layOut(double height);

  // Shows the settings: the switch, the chosen service and the stored key, masked.
  void showSettings(const AppSettings& settings);

  // The key typed into the field, blanks around it dropped; empty when none is being typed.
  std::string typedKey() const;
  void clearTypedKey();

  ui::Button* btnBack;
  SettingsRow* rowExactPlace;
  SettingsRow* rowAtlas;
  SettingsRow* rowWeb;
  platform::TextField* txtKeyCaption;  // over the key field
  platform::LineEdit* txtApiKey;    // a new key, typed hidden
  platform::TextField* txtKeyHint;  // the stored key masked, or what to type; under the field
  ui::Button* btnClearKey;          // shown while a key is stored
  platform::TextField* txtCredits;

 private:
  platform::Element* ground_;
};

// The key as the panel shows it back: never in full. Bullets and the last four characters of a
// key of twelve or more; bullets alone for a shorter one; empty for none.
QString maskedKey(std::string_view key);
