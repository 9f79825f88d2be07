#pragma once
// The KeyPress event of text boxes and combos: each key the user types goes
// through the control's handler first, which may let it through, change it to
// another character or discard it (code 0).

#include <QLineEdit>
#include <cstdint>

#include "forms/Event.h"

class QKeyEvent;

namespace kepqt {

// The key code the program sees for a key event: the character's code for a
// printable key, 8 Backspace, 13 Enter, 27 Escape, 1..26 Ctrl-A..Ctrl-Z (so
// 3 Ctrl-C, 22 Ctrl-V, 24 Ctrl-X); 0 for keys the handlers never see (arrows,
// Delete, function keys...).
std::int16_t KeyCodeOf(const QKeyEvent& event);

// Runs the handler for `event`. Returns true when the key is used up: the
// handler discarded it, or changed it and the new character was typed into
// `editor` instead. Returns false to let the key through.
bool FilterKey(const QKeyEvent& event, const forms::Event<std::int16_t&>& keyPress, QLineEdit* editor);

// A line edit whose keys go through a KeyPress event first.
class KeyLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit KeyLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
  void SetKeyPress(const forms::Event<std::int16_t&>* keyPress) { keyPress_ = keyPress; }

 signals:
  // The text changed because the filter typed a replacement character.
  void replacedKeyTyped();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const forms::Event<std::int16_t&>* keyPress_ = nullptr;
};

}  // namespace kepqt
