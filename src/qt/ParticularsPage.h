#pragma once
// The Form tab: the statutory title and the period boxes at the top; below
// them the three frames of particulars stacked in the borderless container
// Frame1, which clips them, and the scroll bar VScroll1 at the right edge that
// moves them (through the frames' Top).

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <vector>

namespace forms {
class Control;
class Frame;
}
namespace kep {
class frmKep;
}

namespace kepqt {

// The container of the three frames. The frames stand one below the other at
// their natural heights; each is shifted up by the distance its Top has moved
// from where it started. The scroll bar's whole travel moves the frames by at
// least the designed distance and, when the frames overflow the container by
// more than that, by exactly the overflow, so that the last frame's bottom
// comes into view at the end of the bar.
class ParticularsFrames : public QGroupBox {
  Q_OBJECT
 public:
  ParticularsFrames(kep::frmKep& form, QWidget* parent = nullptr);
  ~ParticularsFrames() override;

  // Places `box` (a child of this container, bound to `frame`) below the
  // frames added before.
  void AddFrame(forms::Frame& frame, QGroupBox* box);

  // The frames' natural height, all three together.
  int ContentHeight() const;
  // Pixels moved per pixel of designed movement (Top in twips / 15).
  double Scale() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;  // borderless
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    forms::Frame* frame;
    QGroupBox* box;
    int startTop;  // twips
    int observer;
  };
  int HeightOf(const Placed& p) const;
  // The height of one line of boxes.
  int LineHeight() const;
  void ShowFocused(QWidget* focused);
  void Relayout();

  kep::frmKep& form_;
  std::vector<Placed> frames_;
  // The wheel's turn not yet applied (eighths of a degree; a notch is 120).
  int wheelDelta_ = 0;
  // The application's focus signal: dropped first when the page goes, since
  // destroying the child boxes moves the focus while this object is half gone.
  QMetaObject::Connection focusWatch_;
};

QWidget* BuildParticularsPage(kep::frmKep& form);

// The longest text a box of `maxLength` characters takes (that many of the
// widest character it accepts), and the width at which `edit` shows `text`
// whole.
QString LongestText(const forms::Control& box, int maxLength, const QFontMetrics& fm);
int WidthShowing(const QLineEdit& edit, const QString& text);

}  // namespace kepqt
