#pragma once
// The bind listing: a keyboard and mouse picture with a label on every
// bindable key, light grey while the key is free, black when a script of the
// open document binds it, red when the game's config.cfg binds it (shown
// only while "Include Binds From" is ticked; a script's binding wins). A
// legend above the picture tells the colours; "Continue" closes it. The window
// changes nothing.
#include <QColor>
#include <QString>
#include <array>

#include "WindowKit.h"

class QLabel;

namespace halvorn::windows {

class BindListing : public FramedDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignWidth = 9135;
  static constexpr int kDesignHeight = 5295;
  static constexpr int kKeyCount = 100;

  // A key label of the table: the game's key name, where the label stands
  // (twips, in the frame), and the caption it shows when that is not made
  // from the name.
  struct KeyLabel {
    const char* name;
    int left;
    int top;
    const char* caption = nullptr;
    bool hidden = false;
  };
  static const std::array<KeyLabel, kKeyCount> kKeyLabels;

  // What a key label shows.
  enum KeyState { kStillBindable = 0, kInScript = 1, kInConfig = 2 };
  static QColor StateColour(int state);
  // A key name as a label shows it: its first character as it is, the rest
  // in lower case ("SHIFT" gives "Shift", "F12" stays "F12").
  static QString CaptionOf(const QString& keyName);

  // Builds and loads the window: placed over the main window, every label's
  // state, colour and caption worked out from the open document.
  explicit BindListing(App& app, QWidget* parent = nullptr);

  std::array<QString, kKeyCount> KeyNames;
  std::array<int, kKeyCount> KeyStates{};

  FilledShape* Shape1 = nullptr;
  PictureBox* Image1 = nullptr;
  std::array<QLabel*, 9> LBL_Captions{};
  std::array<QLabel*, kKeyCount> LBL_Keys{};
  xp::XpCmdButton* CMD_Continue = nullptr;

  void CMD_Continue_Click();

 private:
  void Form_Load();
};

}  // namespace halvorn::windows
