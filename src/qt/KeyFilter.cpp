/*
 * Turns Qt key events into the program's 16-bit key codes and hands each one to a KeyPress
 * handler, which may keep, replace or discard it. KeyLineEdit runs this before QLineEdit's own
 * handling and signals when a replacement changed the text.
 */
#include "qt/KeyFilter.h"

#include <QKeyEvent>

#include "forms/Controls.h"

namespace kepqt {

std::int16_t KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace: return forms::keys::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return forms::keys::Enter;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  const bool alt = event.modifiers().testFlag(Qt::AltModifier);
  // Ctrl with a letter gives 1..26, e.g. Ctrl-C is Key_C - Key_A + 1 = 3; any other Ctrl or Alt
  // chord is not passed on.
  if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<std::int16_t>(key - Qt::Key_A + 1);
  if (ctrl || alt) return 0;
  const QString text = event.text();
  if (text.size() != 1) return 0;  // no text, or a character past 16 bits
  const char16_t c = text.at(0).unicode();
  if (c < 32 || c == 127) return 0;
  return static_cast<std::int16_t>(c);  // past 0x7FFF the code is negative, as the runtime's was
}

bool FilterKey(const QKeyEvent& event, const forms::Event<std::int16_t&>& keyPress, QLineEdit* editor) {
  const std::int16_t code = KeyCodeOf(event);
  if (code == 0) return false;
  std::int16_t key = code;
  keyPress.Raise(key);
  if (key == 0) return true;
  if (key == code) return false;
  // The handler changed the key: type its character instead of the user's.
  const auto ch = static_cast<char16_t>(static_cast<std::uint16_t>(key));
  if (editor && !editor->isReadOnly()) {
    if (ch == forms::keys::Backspace) {
      editor->backspace();
    } else if (ch >= 32 && ch != 127) {
      editor->insert(QString(QChar(ch)));
    }
  }
  return true;
}

void KeyLineEdit::keyPressEvent(QKeyEvent* event) {
  if (keyPress_) {
    const QString before = text();
    if (FilterKey(*event, *keyPress_, this)) {
      event->accept();
      // The text is compared because a replacement may type nothing (a read-only box or a control
      // character).
      if (text() != before) emit replacedKeyTyped();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace kepqt
