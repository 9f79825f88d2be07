// Printing on paper: grids and the window image printed to a PDF file through
// the desktop's printer, then read back (page count from the file itself;
// page text and page images through the poppler tools when installed).
//
// Set KEP_KEEP_PRINTS to a folder to keep each test's PDF and page images there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "ModalHelper.h"
#include "StateWaits.h"
#include "app/HelpAndPrinting.h"
#include "forms/Sheet.h"
#include "qt/QtDesktop.h"
#include "qt/SheetModel.h"
#include "qt/SheetView.h"

namespace {

using forms::Orientation;
using kepqt_test::WhenModalShows;

// The challan grid as it looks on screen: its headings, notes and printed
// numbers, its hidden working columns, and `rows` challans.
void FillChallans(forms::Sheet& sheet, int rows) {
  // Headings for columns 1 to 22; the back-quote that ends the amount headings is checked later to
  // print as ₹ and never as a back-quote.
  const char* headings[] = {"Sr. No.", "Updation Mode For Challan", "Section Code", "TDS`", "Surcharge`",
                            "Education Cess`", "Interest`", "Fee`", "Others`", "Last Total Tax Deposited`",
                            "Total Tax Deposited (302+303+304+305+306)`", "Cheque / DD No. (if any)", "Last BSR Code",
                            "BSR Code", "Last Date on which Tax Deposited", "Date on which Tax Deposited",
                            "Last Transfer Voucher/Challan Serial No", "Transfer Voucher/ Challan Serial No",
                            "Whether TDS Deposited by Book Entry? (Yes/No)", "Interest to be allocated/ apportioned`",
                            "Others`",
                            "Minor Head of Challan (200-TDS payable by taxpayer, 400-TDS regular assessment (Raised by "
                            "IT Dept))"};
  // Each shown column gets a heading, a note of 300 plus the column (column 14 gives "(314)") and
  // its number; columns 23 to MaxCols are hidden, so 22 columns print.
  for (int c = 1; c <= 22; ++c) {
    sheet.SetText(forms::Sheet::kHeadingRow, c, headings[c - 1]);
    sheet.SetText(forms::Sheet::kNoteRow, c, "(" + std::to_string(300 + c) + ")");
    sheet.SetText(forms::Sheet::kNumberRow, c, std::to_string(c));
  }
  for (int c = 23; c <= sheet.MaxCols(); ++c) sheet.SetColHidden(c, true);
  // Challan i sits on sheet row i + 2, so MaxRows is 2 + rows; TDS and total are 1000 * i, so 20
  // rows end at 20000.00 and 150 rows end at 150000.00.
  sheet.SetMaxRows(2 + rows);
  for (int i = 1; i <= rows; ++i) {
    const int r = i + 2;
    sheet.SetText(r, 1, std::to_string(i));
    sheet.SetText(r, 3, "194C");
    sheet.SetText(r, 4, std::to_string(1000 * i) + ".00");
    for (int c : {5, 6, 7, 8, 9}) sheet.SetText(r, c, "0.00");
    sheet.SetText(r, 11, std::to_string(1000 * i) + ".00");
    sheet.SetText(r, 14, "0510308");
    sheet.SetText(r, 16, "07/05/2014");
    sheet.SetText(r, 18, std::to_string(10000 + i));
    sheet.SetText(r, 19, "No");
    sheet.SetText(r, 22, "200");
  }
}

// Returns an empty string when the tool is not on the search path; NEED_POPPLER tests for that.
QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// Each test gets a fresh temporary folder, and its desktop's printer is set to write an A4 PDF to
// out.pdf inside it.
class PrintToPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = dir_.filePath("out.pdf");
    desktop_.printer().setOutputFormat(QPrinter::PdfFormat);
    desktop_.printer().setOutputFileName(pdf_);
    desktop_.printer().setPageSize(QPageSize(QPageSize::A4));
  }
  // With KEP_KEEP_PRINTS set, every file in the temporary folder (the PDF and any page images) is
  // copied there, prefixed with the test name, for example
  // PortraitPrintsAtFullSizeWithColumnsOnFurtherPages-out.pdf; this must happen before the
  // fixture's QTemporaryDir removes the folder.
  void TearDown() override {
    const QByteArray keep = qgetenv("KEP_KEEP_PRINTS");
    if (keep.isEmpty()) return;
    const QString prefix = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QDir().mkpath(QString::fromLocal8Bit(keep));
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
      QFile::copy(dir_.filePath(f), QDir(QString::fromLocal8Bit(keep)).filePath(prefix + "-" + f));
  }

  // Reports the desktop's error text on failure and returns the result, so callers can stop with
  // ASSERT_TRUE.
  bool Print(const forms::PrintJob& job) {
    std::string error;
    const bool ok = desktop_.Print(job, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }

  // Counted in the file itself, so that no tool is needed.
  int Pages() const {
    // "/Type /Page" also matches inside each "/Type /Pages", so the difference counts only the
    // pages: three pages under one page tree give four matches minus one, which is 3; -1 means the
    // file could not be opened.
    QFile f(pdf_);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    return static_cast<int>(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
  }
  // -f and -l limit output to one page, -layout keeps each row's cells on one line, and "-" sends
  // the text to standard output, which is read after waiting up to kStateDeadlineMs.
  QString PageText(int page) const {
    QProcess p;
    p.start(Tool("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf_, "-"});
    p.waitForFinished(kepqt_test::kStateDeadlineMs);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // At 100 dpi, -singlefile writes base.png with no page suffix, so the file name is known in
  // advance; the image is null if pdftoppm did not write it, and TearDown keeps it too.
  QImage PageImage(int page) const {
    const QString base = dir_.filePath(QStringLiteral("page%1").arg(page));
    QProcess::execute(Tool("pdftoppm"), {"-png", "-r", "100", "-singlefile", "-f", QString::number(page), "-l",
                                         QString::number(page), pdf_, base});
    return QImage(base + ".png");
  }

  QTemporaryDir dir_;
  QString pdf_;
  kepqt::QtDesktop desktop_;
};

// The macro is a bare if statement, so GTEST_SKIP returns from the test body; it is placed after
// the page count checks, so those still run without poppler.
#define NEED_POPPLER()                                                                          \
  if (Tool("pdftotext").isEmpty() || Tool("pdftoppm").isEmpty())                                \
  GTEST_SKIP() << "poppler-utils (pdftotext, pdftoppm) not installed: page contents not checked"

// With 20 challans in landscape the grid must fit on one page: "Minor Head", the last shown
// column, on page 1 shows all 22 columns fit across; 20000.00 is the last challan's amount, and
// width greater than height confirms landscape.
TEST_F(PrintToPdf, LandscapeFitsTheChallanGridOnOnePageAcross) {
  forms::Sheet sheet("sprChallan", 34);
  FillChallans(sheet, 20);
  forms::PrintJob job = kep::app::GridPrintJob(sheet, Orientation::Landscape);
  job.title = "Kep 26Q - Challan";
  ASSERT_TRUE(Print(job));
  EXPECT_EQ(Pages(), 1);
  NEED_POPPLER();
  const QString text = PageText(1);
  EXPECT_TRUE(text.contains("Kep 26Q - Challan"));
  EXPECT_TRUE(text.contains("Page 1 of 1"));
  EXPECT_TRUE(text.contains("Sr. No."));
  EXPECT_TRUE(text.contains("Minor Head"));  // the last shown column is on the same page
  EXPECT_TRUE(text.contains(QString::fromUtf8("TDS₹")));  // the amount heading's back-quote
  EXPECT_FALSE(text.contains("`"));
  EXPECT_TRUE(text.contains("20000.00"));
  EXPECT_TRUE(text.contains("0510308"));  // texts within the column's limit are whole
  EXPECT_TRUE(text.contains("07/05/2014"));
  const QImage page = PageImage(1);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height());
}

// 150 challans force several pages; each page must repeat the heading row, the note row ("(314)"
// is column 14's note) and "Page i of n"; the last challan's 150000.00 must be on the last page
// and not on the first.
TEST_F(PrintToPdf, LongGridRepeatsItsHeadingsOnEveryPage) {
  forms::Sheet sheet("sprChallan", 34);
  FillChallans(sheet, 150);
  forms::PrintJob job = kep::app::GridPrintJob(sheet, Orientation::Landscape);
  ASSERT_TRUE(Print(job));
  const int pages = Pages();
  ASSERT_GT(pages, 1);
  NEED_POPPLER();
  for (int i = 1; i <= pages; ++i) {
    const QString text = PageText(i);
    EXPECT_TRUE(text.contains("Sr. No.")) << "page " << i;
    EXPECT_TRUE(text.contains("(314)")) << "page " << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(i).arg(pages))) << "page " << i;
  }
  EXPECT_TRUE(PageText(pages).contains("150000.00"));
  EXPECT_FALSE(PageText(1).contains("150000.00"));
}

// Portrait at full size pushes columns that do not fit onto further pages, so "Minor Head" is
// absent from page 1 and present on the last page; the regular expression finds a line starting
// with 5, the fifth challan's serial number, on every page; height must exceed width.
TEST_F(PrintToPdf, PortraitPrintsAtFullSizeWithColumnsOnFurtherPages) {
  forms::Sheet sheet("sprChallan", 34);
  FillChallans(sheet, 5);
  ASSERT_TRUE(Print(kep::app::GridPrintJob(sheet, Orientation::Portrait)));
  const int pages = Pages();
  ASSERT_GT(pages, 1);
  NEED_POPPLER();
  EXPECT_TRUE(PageText(1).contains("Sr. No."));
  EXPECT_FALSE(PageText(1).contains("Minor Head"));
  EXPECT_TRUE(PageText(pages).contains("Minor Head"));
  // The row numbers come again beside the further columns.
  for (int i = 1; i <= pages; ++i) EXPECT_TRUE(PageText(i).contains(QRegularExpression("^\\s*5\\s", QRegularExpression::MultilineOption))) << "page " << i;
  const QImage page = PageImage(1);
  ASSERT_FALSE(page.isNull());
  EXPECT_LT(page.width(), page.height());
}

// Large black text on white in a 600x300 window set as the print parent; three copies give three
// pages, and the top half of page 1 must hold more than 100 pixels with gray below 100.
TEST_F(PrintToPdf, WindowImageDrawsEachCopyOnAFile) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("1. Particulars of Return"), &window);
  label->setStyleSheet(QStringLiteral("font-size: 28px; color: black; background: white"));
  layout->addWidget(label);
  window.resize(600, 300);
  window.show();
  desktop_.SetParentWindow(&window);
  forms::PrintJob job;
  job.windowImage = true;
  job.copies = 3;
  ASSERT_TRUE(Print(job));
  // A PDF file cannot ask for copies: each is a page of its own.
  EXPECT_EQ(Pages(), 3);
  NEED_POPPLER();
  const QImage page = PageImage(1);
  ASSERT_FALSE(page.isNull());
  int dark = 0;
  for (int y = 0; y < page.height() / 2; ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 100;
  EXPECT_GT(dark, 100) << "the window's text should be on the page";
}

// Output goes to a folder that does not exist, so Print must fail with an error that names the
// path.
TEST_F(PrintToPdf, PrinterThatCannotOpenIsReportedByName) {
  desktop_.printer().setOutputFileName(QStringLiteral("/nonexistent-folder/kep/out.pdf"));
  forms::Sheet sheet("sprChallan", 34);
  FillChallans(sheet, 1);
  std::string error;
  EXPECT_FALSE(desktop_.Print(kep::app::GridPrintJob(sheet, Orientation::Landscape), &error));
  EXPECT_NE(error.find("/nonexistent-folder/kep/out.pdf"), std::string::npos) << error;
}

// The handler is registered before ShowPrintDialog because the dialog's own event loop blocks
// until it is answered; the dialog must show 2 copies in landscape, and after a reject the call
// returns false with the request unchanged.
TEST(PrintDialog, OpensWithTheRequestAndCancelLeavesItAlone) {
  kepqt::QtDesktop desktop;
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  forms::PrintRequest request{Orientation::Landscape, 2};
  int copiesShown = 0;
  QPageLayout::Orientation shown = QPageLayout::Portrait;
  WhenModalShows([&](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    copiesShown = dialog->printer()->copyCount();
    shown = dialog->printer()->pageLayout().orientation();
    dialog->reject();
  });
  EXPECT_FALSE(desktop.ShowPrintDialog(request));
  EXPECT_EQ(copiesShown, 2);
  EXPECT_EQ(shown, QPageLayout::Landscape);
  EXPECT_EQ(request.orientation, Orientation::Landscape);
  EXPECT_EQ(request.copies, 2);
}

// The grid's selection on screen reaches its sheet when the print dialog opens.
TEST(GridSelection, ABlockIsTakenAndASingleCellIsNot) {
  // Declared before window, so it is destroyed after window and its child view.
  forms::Sheet sheet("sprChallan", 34);  // outlives the view
  FillChallans(sheet, 6);
  QWidget window;
  auto* view = new kepqt::SheetView(sheet, &window);
  QAbstractItemModel* model = view->model();
  const auto select = [&](int r1, int c1, int r2, int c2) {
    view->selectionModel()->select(QItemSelection(model->index(r1, c1), model->index(r2, c2)),
                                   QItemSelectionModel::ClearAndSelect);
    kepqt::TakeGridSelections(&window);
  };
  // Each selection is applied with ClearAndSelect and then passed to the sheet by
  // TakeGridSelections.
  select(1, 2, 2, 4);  // model rows 1-2, columns 2-4: sheet rows 4-5, columns 3-5
  ASSERT_TRUE(sheet.SelectedBlock().has_value());
  EXPECT_EQ(*sheet.SelectedBlock(), (forms::SelBlock{4, 3, 5, 5}));
  // A single cell is not taken as a block, and it clears the earlier one.
  select(3, 0, 3, 0);
  EXPECT_FALSE(sheet.SelectedBlock().has_value());
  // Model row 0, columns 0 to 1, maps to sheet row 3, columns 1 to 2: sheet rows are model rows
  // plus 3, and sheet columns are model columns plus 1.
  select(0, 0, 0, 1);
  EXPECT_EQ(*sheet.SelectedBlock(), (forms::SelBlock{3, 1, 3, 2}));
  // An empty selection also reaches the sheet and clears its block.
  view->selectionModel()->clearSelection();
  kepqt::TakeGridSelections(&window);
  EXPECT_FALSE(sheet.SelectedBlock().has_value());
}

}  // namespace
