#pragma once
// The form's title above the tabs. Its caption spaces two texts apart with long
// runs of blanks so that, wrapped in the label's width, the form number sits
// centred on the first line and the rule it follows on the second. Here each
// text between runs of blanks gets a centred line of its own, elided when the
// window is narrow, so that the title never widens the window.

#include <QLabel>
#include <QStringList>

namespace kepqt {

class TitleLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TitleLabel(QWidget* parent = nullptr);

  // The texts of a caption, one per line: the pieces between runs of two or
  // more blanks, trimmed, empty ones dropped.
  static QStringList Lines(const QString& caption);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kepqt
