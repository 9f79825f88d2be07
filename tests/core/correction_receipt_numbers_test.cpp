// The receipt numbers of a correction. The import fills them from the
// consolidated file's batch header and locks them; a box the file left empty
// stays open, white, for the number the statement file needs, and takes it
// as the receipt-number dialog takes its number. The check that asks for it
// focuses the box, on the Form tab, scrolled to where it stands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "create/ValidateFile.h"
#include "import_window.h"

namespace {

using namespace kep::test;
using kep::frmKep;
namespace colours = forms::colours;

constexpr const char* kValidNumber = "000000000000011";  // 1 mod 7 = 1

void ImportWithReceiptNumbers(ImportWindow& w, const std::string& original, const std::string& previous,
                              const std::string& deductorType = "K") {
  Record batch = BatchHeader(w.form.cboform.Text());
  batch[8] = original;
  batch[9] = previous;
  batch[32] = deductorType;
  w.ImportOk(FileText({FileHeader(), batch, Challan("1"), Deductee(w.form.cboform.Text(), "1")}));
  ASSERT_EQ(w.form.txtRevisedRet.Text(), "Yes");
}

void ExpectOpen(const forms::TextBox& box, bool open) {
  SCOPED_TRACE(box.Name());
  EXPECT_EQ(box.Locked(), !open);
  EXPECT_EQ(box.BackColor(), open ? colours::White : colours::ReadOnlyField);
}

TEST(CorrectionReceiptNumbers, ABoxTheFileLeftEmptyIsOpenAndStaysOpen) {
  struct Case {
    const char* original;
    const char* previous;
  };
  const std::vector<Case> cases = {{"111111111111110", "222222222222220"},
                                   {"", ""},
                                   {"", "222222222222220"},
                                   {"111111111111110", ""}};
  for (const Case& c : cases)
    for (const char* deductorType : {"K", "O"}) {
      SCOPED_TRACE(std::string("original \"") + c.original + "\", previous \"" + c.previous + "\", deductor type " +
                   deductorType);
      ImportWindow w("26Q");
      ImportWithReceiptNumbers(w, c.original, c.previous, deductorType);
      frmKep& f = w.form;
      const bool originalOpen = std::string(c.original).empty();
      const bool previousOpen = std::string(c.previous).empty();
      ExpectOpen(f.txtRcptNo, originalOpen);
      ExpectOpen(f.txtPreRcptNo, previousOpen);
      // Opening the particulars for an update and locking them again.
      f.cboUpdateDet.SetListIndex(1);
      f.cboUpdateDet.SetListIndex(0);
      ExpectOpen(f.txtRcptNo, originalOpen);
      ExpectOpen(f.txtPreRcptNo, previousOpen);
    }
}

TEST(CorrectionReceiptNumbers, AnOpenBoxTakesANumberAsTheReceiptNumberDialogDoes) {
  ImportWindow w("27Q");
  ImportWithReceiptNumbers(w, "", "");
  frmKep& f = w.form;
  forms::TextBox& box = f.txtRcptNo;

  w.desktop.ExpectMessage("Only Numeric values are allowed");
  box.UserKey('A');
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Critical);
  box.UserKey('7');
  EXPECT_EQ(box.Text(), "7");

  struct Case {
    const char* typed;
    const char* message;  // nullptr: the number stays
  };
  const std::vector<Case> cases = {{"1234567", "RRNo should be of length 15"},
                                   {"000000000000000", "Invalid Receipt Number"},
                                   {"000000000000001", "Invalid Receipt Number"},
                                   {kValidNumber, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    box.SetFocus();
    box.SetText(c.typed);
    if (c.message) w.desktop.ExpectMessage(c.message);
    f.cmdHelp.SetFocus();
    ASSERT_TRUE(w.desktop.AllExpectationsMet());
    if (c.message) {
      EXPECT_EQ(w.desktop.Messages().back().icon, forms::MsgIcon::Information);
      EXPECT_EQ(w.desktop.Messages().back().title, "Kep");
      EXPECT_EQ(box.Text(), "");
      EXPECT_EQ(f.ActiveControl(), &box);
    } else {
      EXPECT_EQ(box.Text(), c.typed);
    }
  }
  // The number stays open for a correction of the user's typing.
  ExpectOpen(box, true);
}

TEST(CorrectionReceiptNumbers, TheCheckThatAsksForANumberFocusesItsBoxOnTheFormTab) {
  ImportWindow w("24Q");
  ImportWithReceiptNumbers(w, "", "");
  frmKep& f = w.form;
  f.tabKep.SetTab(kep::tabs::Particulars);
  f.VScroll1.SetValue(f.VScroll1.Max());
  f.tabKep.SetTab(kep::tabs::Challan);

  w.desktop.ExpectMessage("Enter Original RR number of the Return");
  EXPECT_FALSE(kep::basValidateFile::funValidateStatement(f));
  EXPECT_EQ(f.tabKep.Tab(), kep::tabs::Particulars);
  EXPECT_EQ(f.ActiveControl(), &f.txtRcptNo);
  EXPECT_EQ(f.VScroll1.Value(), f.VScroll1.Min());  // the page shows its top, where the box stands
  f.txtRcptNo.UserPaste(kValidNumber);

  w.desktop.ExpectMessage("Enter Previous RR number of the Return");
  EXPECT_FALSE(kep::basValidateFile::funValidateStatement(f));
  EXPECT_EQ(f.ActiveControl(), &f.txtPreRcptNo);
  f.txtPreRcptNo.UserPaste(kValidNumber);

  EXPECT_TRUE(kep::basValidateFile::funValidateStatement(f));
  EXPECT_TRUE(w.desktop.AllExpectationsMet());
}

}  // namespace
