// Help, printing and the particulars' scroll bar, driven through the main
// window's buttons and bar on a scripted desktop.
//
// The tab set-up and the form selection have handlers of their own; these
// tests put the window straight into the state those handlers leave (the tab
// current, the start tab hidden, a form number chosen) so that only the
// command under test runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ReadFile.h"
#include "ScriptedDesktop.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"

using namespace kep;
using kep::test::ReadFile;
using forms::Orientation;
using forms::PrintJob;
using forms::PrintRequest;
using Cells = std::vector<std::vector<std::string>>;

namespace {

struct Window : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};

  // The window past the start screen, on `tab`, with `formNo` chosen.
  void ShowTab(int tab, const std::string& formNo = "26Q") {
    form.tabKep.Click.Disconnect();
    form.cboform.Click.Disconnect();
    form.cboform.Change.Disconnect();
    form.cboform.Clear();
    form.cboform.AddItem(formNo);
    form.cboform.SetListIndex(0);
    form.tabKep.SetTab(tab);
    form.tabKep.SetTabVisible(tabs::Start, false);
  }

  // Prints with the dialog answered by `orientation` and `copies`.
  void Print(Orientation orientation, int copies) {
    desktop.ExpectPrintDialog(PrintRequest{orientation, copies});
    form.cmdPrint.Press();
  }
};

// A grid of known content whatever the window's design gave it: every column
// shown, two headings, and `rows` data rows of "r<row>c<col>".
void Fill(forms::Sheet& sheet, int rows) {
  for (int c = 0; c <= sheet.MaxCols(); ++c) {
    sheet.SetColHidden(c, false);
    for (int r = forms::Sheet::kHeadingRow; r < forms::Sheet::kFirstDataRow; ++r) sheet.SetText(r, c, "");
  }
  sheet.SetText(forms::Sheet::kHeadingRow, 1, "Sr. No.");
  sheet.SetText(forms::Sheet::kHeadingRow, 4, "TDS`");
  sheet.SetText(forms::Sheet::kNoteRow, 4, "(302)");
  sheet.SetText(forms::Sheet::kNumberRow, 4, "4");
  sheet.SetMaxRows(2 + rows);
  for (int r = forms::Sheet::kFirstDataRow; r <= sheet.MaxRows(); ++r)
    for (int c = 1; c <= sheet.MaxCols(); ++c) sheet.SetText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
}

std::vector<std::string> Column(const PrintJob& job, std::size_t col) {
  std::vector<std::string> out;
  for (const auto& row : job.cells) out.push_back(col < row.size() ? row[col] : "<none>");
  return out;
}

}  // namespace

// ---- help ---------------------------------------------------------------------------

using Help = Window;

TEST_F(Help, PageFollowsTheScreenAndTheFormNumber) {
  struct Case {
    bool startScreen;
    std::string formNo;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {true, "Select", {"/opt/kep/CommonHelp.html"}},
      {true, "27EQ", {"/opt/kep/CommonHelp.html"}},  // the start screen wins over the form
      {false, "24Q", {"/opt/kep/24Qhelp.html"}},
      {false, "26Q", {"/opt/kep/26Qhelp.html"}},
      {false, "27Q", {"/opt/kep/27Qhelp.html"}},
      {false, "27EQ", {"/opt/kep/27EQhelp.html"}},
      {false, "Select", {}},  // no form: nothing opens
      {false, "27eq", {}},    // the form number is matched exactly
  };
  for (const Case& c : cases) {
    test::ScriptedDesktop d;
    d.SetProgramFolder("/opt/kep");
    KepWindow f{d};
    f.cboform.Click.Disconnect();
    f.cboform.Change.Disconnect();
    f.cboform.Clear();
    f.cboform.AddItem(c.formNo);
    f.cboform.SetListIndex(0);
    f.tabKep.Click.Disconnect();
    f.tabKep.SetTabVisible(tabs::Start, c.startScreen);
    f.tabKep.SetTab(c.startScreen ? tabs::Start : tabs::Challan);
    f.cmdHelp.Press();
    EXPECT_EQ(d.HelpPages(), c.pages) << "start screen " << c.startScreen << ", form " << c.formNo;
  }
}

TEST_F(Help, SecondClickShowsThePageOfTheScreenThen) {
  desktop.SetProgramFolder("/opt/kep/");  // a trailing separator is not doubled
  form.cmdHelp.Press();
  ShowTab(tabs::Particulars, "24Q");
  form.cmdHelp.Press();
  EXPECT_EQ(desktop.HelpPages(), (std::vector<std::string>{"/opt/kep/CommonHelp.html", "/opt/kep/24Qhelp.html"}));
}

// Every page the program can ask for ships with it, and none carries script or
// anything fetched from outside.
TEST(HelpPages, ShipWithTheProgramAndAreSelfContained) {
  // tests/data -> the source tree's resources folder.
  const std::filesystem::path resources = std::filesystem::path(KEP_TEST_DATA).parent_path().parent_path() / "resources";
  for (const char* page : {"CommonHelp.html", "24Qhelp.html", "26Qhelp.html", "27Qhelp.html", "27EQhelp.html"}) {
    ASSERT_TRUE(std::filesystem::is_regular_file(resources / page)) << page;
    const std::string raw = ReadFile(resources / page);
    std::string html = raw;
    for (char& ch : html) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(html.find("<html"), std::string::npos) << page;
    for (const char* banned : {"<script", "javascript:", "<iframe", "<object", "<embed", "src=", "onload=", "onclick="})
      EXPECT_EQ(html.find(banned), std::string::npos) << page << " holds " << banned;
    // Every link leads to another shipped page.
    for (std::size_t at = html.find("href=\""); at != std::string::npos; at = html.find("href=\"", at + 1)) {
      const std::size_t start = at + 6, end = html.find('"', start);
      const std::string target = raw.substr(start, end - start);
      EXPECT_TRUE(std::filesystem::exists(resources / target)) << page << " links to " << target;
    }
  }
}

// ---- particulars scroll bar ---------------------------------------------------------

struct Tops {
  int frame2, frame3, frame4;
  bool operator==(const Tops&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Tops& t) {
  return os << "{" << t.frame2 << ", " << t.frame3 << ", " << t.frame4 << "}";
}

struct ScrollCase {
  const char* name;
  int max;
  std::vector<int> values;  // set one after another
  Tops expected;
};

class ParticularsScroll : public Window, public ::testing::WithParamInterface<ScrollCase> {
 protected:
  void SetUp() override {
    // The design positions and the range the Form tab gives the bar.
    form.Frame2.SetTop(0);
    form.Frame3.SetTop(2640);
    form.Frame4.SetTop(7575);
    form.VScroll1.SetSmallChange(1);
    form.VScroll1.SetLargeChange(3);
    form.VScroll1.SetMin(0);
    form.VScroll1.SetMax(GetParam().max);
  }
  Tops Now() const { return {form.Frame2.Top(), form.Frame3.Top(), form.Frame4.Top()}; }
};

std::vector<int> Steps(int from, int to, int step) {
  std::vector<int> v;
  for (int x = from; step > 0 ? x <= to : x >= to; x += step) v.push_back(x);
  return v;
}

TEST_P(ParticularsScroll, FramesEndWhereTheValuesTakeThem) {
  for (int v : GetParam().values) form.VScroll1.SetValue(v);
  EXPECT_EQ(Now(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ParticularsScroll,
    ::testing::Values(
        ScrollCase{"ToTheEndAtOnce", 32, {32}, {-3200, -560, 4375}},
        ScrollCase{"ToTheEndByArrows", 32, Steps(1, 32, 1), {-3200, -560, 4375}},
        ScrollCase{"ToTheEndByPages", 32, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 32}, {-3200, -560, 4375}},
        ScrollCase{"BackToTheTop", 32, {32, 0}, {0, 2640, 7575}},
        ScrollCase{"BackByArrows", 32, [] {
                     auto v = Steps(1, 32, 1);
                     auto back = Steps(31, 0, -1);
                     v.insert(v.end(), back.begin(), back.end());
                     return v;
                   }(),
                   {0, 2640, 7575}},
        ScrollCase{"DownThenPartlyUp", 32, {10, 7}, {-700, 1940, 6875}},
        ScrollCase{"PastTheRangeOnlyTheLastFrameMoves", 100, {50}, {0, 2640, 2575}},
        ScrollCase{"PastTheRangeAndBack", 100, {50, 0}, {0, 2640, 7575}},
        // Going up, a top equal to the bound is refused (-4500 is not above -4500).
        ScrollCase{"UpBoundIsStrict", 100, Steps(1, 45, 1), {-4400, -1860, 3075}},
        // Going down, a top equal to the bound is allowed. From 100 the
        // frames have not moved (each would pass its bound going up).
        ScrollCase{"DownBoundIsInclusive", 100, {100, 85}, {1500, 4140, 9075}},
        ScrollCase{"DownPastTheBoundOnlyTheFirstFrameMoves", 100, {100, 55}, {4500, 2640, 7575}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, ScrollChangeToTheSameValueMovesNothing) {
  form.VScroll1.SetMax(32);
  form.VScroll1.SetValue(5);
  const int before[] = {form.Frame2.Top(), form.Frame3.Top(), form.Frame4.Top()};
  // A drag's release raises Change once more with the value already applied.
  form.VScroll1.Change.Raise();
  EXPECT_EQ(form.Frame2.Top(), before[0]);
  EXPECT_EQ(form.Frame3.Top(), before[1]);
  EXPECT_EQ(form.Frame4.Top(), before[2]);
}

// ---- printing -----------------------------------------------------------------------

using Printing = Window;

TEST_F(Printing, CancelledDialogPrintsNothingAndSaysNothing) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 2);
  desktop.ExpectPrintDialog(std::nullopt);
  form.cmdPrint.Press();
  EXPECT_TRUE(desktop.PrintJobs().empty());
  EXPECT_TRUE(desktop.Messages().empty());
}

// Every print dialog opens on landscape and one copy, whatever the tab and
// whatever the user chose the time before.
TEST_F(Printing, TheDialogOffersLandscapeAndOneCopy) {
  for (int tab : {tabs::Challan, tabs::Particulars, tabs::Annexure1}) {
    ShowTab(tab);
    Print(Orientation::Portrait, 2);
  }
  ASSERT_EQ(desktop.PrintDialogs().size(), 3u);
  for (const PrintRequest& offered : desktop.PrintDialogs()) {
    EXPECT_EQ(offered.orientation, Orientation::Landscape);
    EXPECT_EQ(offered.copies, 1);
  }
}

TEST_F(Printing, GridTabSendsOneJobPerCopy) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 2);
  Print(Orientation::Landscape, 3);
  ASSERT_EQ(desktop.PrintJobs().size(), 3u);
  for (const PrintJob& job : desktop.PrintJobs()) {
    EXPECT_EQ(job.source, "sprChallan");
    EXPECT_FALSE(job.windowImage);
    EXPECT_EQ(job.copies, 1);
    EXPECT_EQ(job.cells, desktop.PrintJobs().front().cells);
  }
}

TEST_F(Printing, FormTabSendsOneWindowImageCarryingTheCopies) {
  ShowTab(tabs::Particulars);
  Print(Orientation::Portrait, 3);
  ASSERT_EQ(desktop.PrintJobs().size(), 1u);
  const PrintJob& job = desktop.PrintJobs()[0];
  EXPECT_TRUE(job.windowImage);
  EXPECT_EQ(job.copies, 3);
  EXPECT_EQ(job.orientation, Orientation::Portrait);
  EXPECT_TRUE(job.cells.empty());
}

TEST_F(Printing, WholeGridHasItsHeadingsAndEveryDataRow) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 3);
  form.sprChallan.SetColHidden(2, true);
  Print(Orientation::Landscape, 1);
  const PrintJob& job = desktop.PrintJobs().at(0);
  EXPECT_EQ(job.headingRows, 3);
  ASSERT_EQ(job.cells.size(), 6u);
  // The row header first, then the shown columns: 34 less the hidden one.
  EXPECT_TRUE(job.rowHeaders);
  EXPECT_EQ(job.cells[0].size(), 1u + 33u);
  EXPECT_EQ(job.columnWidths.size(), job.cells[0].size());
  EXPECT_EQ(Column(job, 0), (std::vector<std::string>{"", "", "", "1", "2", "3"}));
  EXPECT_EQ(Column(job, 1), (std::vector<std::string>{"Sr. No.", "", "", "r3c1", "r4c1", "r5c1"}));
  EXPECT_EQ(Column(job, 3), (std::vector<std::string>{"TDS`", "(302)", "4", "r3c4", "r4c4", "r5c4"}));
}

// The top-left cell prints as the grid shows it: "Row Number" on the deductee
// and salary grids from start-up, nothing on the challan grid.
TEST(PrintingCorner, TopLeftCellPrintsItsHeading) {
  const struct {
    int tab;
    const char* formNo;
    const char* corner;
  } cases[] = {{tabs::Annexure1, "24Q", "Row Number"}, {tabs::Annexure1, "27EQ", "Row Number"},
               {tabs::Annexure2, "24Q", "Row Number"}, {tabs::Challan, "26Q", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formNo + std::string(" tab ") + std::to_string(c.tab));
    test::ScriptedDesktop d;
    KepWindow f{d};
    f.FormLoad();
    f.tabKep.Click.Disconnect();
    f.cboform.Click.Disconnect();
    f.cboform.Change.Disconnect();
    f.cboform.Clear();
    f.cboform.AddItem(c.formNo);
    f.cboform.SetListIndex(0);
    f.tabKep.SetTab(c.tab);
    d.ExpectPrintDialog(PrintRequest{Orientation::Landscape, 1});
    f.cmdPrint.Press();
    ASSERT_EQ(d.PrintJobs().size(), 1u);
    const PrintJob& job = d.PrintJobs()[0];
    ASSERT_TRUE(job.rowHeaders);
    EXPECT_EQ(Column(job, 0).at(0), c.corner);
    EXPECT_EQ(Column(job, 0).at(1), "");
  }
}

TEST_F(Printing, SelectedBlockOnlyOnEveryCopy) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 5);
  form.sprChallan.SetColHidden(5, true);
  form.sprChallan.SetSelectedBlock(forms::SelBlock{4, 4, 5, 6});
  Print(Orientation::Landscape, 2);
  ASSERT_EQ(desktop.PrintJobs().size(), 2u);
  const Cells expected = {
      {"", "TDS`", ""},
      {"", "(302)", ""},
      {"", "4", ""},
      {"2", "r4c4", "r4c6"},  // column 5 is hidden
      {"3", "r5c4", "r5c6"},
  };
  EXPECT_EQ(desktop.PrintJobs()[0].cells, expected);
  EXPECT_EQ(desktop.PrintJobs()[1].cells, expected);
}

TEST_F(Printing, BlockIsClampedToTheGridAndMayRunEitherWay) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 2);
  // Dragged from bottom right to top left, past the last row and column, over the headings.
  form.sprChallan.SetSelectedBlock(forms::SelBlock{99, 99, 0, 33});
  Print(Orientation::Landscape, 1);
  const PrintJob& job = desktop.PrintJobs().at(0);
  EXPECT_EQ(job.cells.size(), 3u + 2u);
  EXPECT_EQ(job.cells[3], (std::vector<std::string>{"1", "r3c33", "r3c34"}));
}

TEST_F(Printing, AnnexureTabPrintsOnlyTheChosenFormsGrid) {
  const std::pair<const char*, const char*> cases[] = {
      {"24Q", "sprAnnexure24Q"}, {"26Q", "sprAnnexure26Q"}, {"27Q", "sprAnnexure27Q"}, {"27EQ", "sprAnnexure27EQ"}};
  for (const auto& [formNo, grid] : cases) {
    test::ScriptedDesktop d;
    KepWindow f{d};
    for (forms::Sheet* s : {&f.sprAnnexure24Q, &f.sprAnnexure26Q, &f.sprAnnexure27Q, &f.sprAnnexure27EQ}) Fill(*s, 1);
    f.cboform.Click.Disconnect();
    f.cboform.Change.Disconnect();
    f.cboform.AddItem(formNo);
    f.cboform.SetListIndex(0);
    f.tabKep.Click.Disconnect();
    f.tabKep.SetTab(tabs::Annexure1);
    d.ExpectPrintDialog(PrintRequest{Orientation::Landscape, 2});
    f.cmdPrint.Press();
    ASSERT_EQ(d.PrintJobs().size(), 2u) << formNo;
    for (const PrintJob& job : d.PrintJobs()) EXPECT_EQ(job.source, grid);
  }
}

TEST_F(Printing, SalaryTabPrintsTheSalaryGrid) {
  ShowTab(tabs::Annexure2, "24Q");
  Fill(form.sprSalary, 1);
  Print(Orientation::Landscape, 1);
  ASSERT_EQ(desktop.PrintJobs().size(), 1u);
  EXPECT_EQ(desktop.PrintJobs()[0].source, "sprSalary");
}

TEST_F(Printing, OrientationChoosesTheLayout) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 1);
  Print(Orientation::Landscape, 1);
  Print(Orientation::Portrait, 1);
  ASSERT_EQ(desktop.PrintJobs().size(), 2u);
  EXPECT_EQ(desktop.PrintJobs()[0].orientation, Orientation::Landscape);
  EXPECT_EQ(desktop.PrintJobs()[0].layout, forms::PrintLayout::FitToWidth);
  EXPECT_EQ(desktop.PrintJobs()[1].orientation, Orientation::Portrait);
  EXPECT_EQ(desktop.PrintJobs()[1].layout, forms::PrintLayout::NaturalSize);
}

TEST_F(Printing, FailedJobIsReportedByNameAndStopsTheCopies) {
  ShowTab(tabs::Challan);
  Fill(form.sprChallan, 1);
  desktop.FailPrinting("The printer Office is offline.");
  desktop.ExpectMessage("The Challan tab could not be printed (copy 1 of 3): The printer Office is offline.");
  Print(Orientation::Landscape, 3);
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages().at(0).icon, forms::MsgIcon::Critical);
  EXPECT_EQ(desktop.Messages().at(0).title, "Kep");
}

TEST_F(Printing, FailedWindowImageIsReported) {
  ShowTab(tabs::Particulars);
  desktop.FailPrinting("No window to print.");
  desktop.ExpectMessage("The Form tab could not be printed: No window to print.");
  Print(Orientation::Landscape, 2);
}
