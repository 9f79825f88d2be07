// Where the particulars page stands when fields take the focus, and the label
// colours that leaving fields resets.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "ScriptedDesktop.h"
#include "app/HelpAndPrinting.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "entry/DeductorFields.h"

using namespace kep;

namespace {

// The frames' tops with the page at its top, and moved by the whole range.
constexpr int kTopTops[] = {0, 2640, 7575};
constexpr int kBottomTops[] = {-3200, -560, 4375};

// A regular statement on the Form tab, with the bar set up as the tab shows it.
struct FormTab : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
  FormTab() {
    form.FormLoad();
    form.cboform.SetText("26Q");
    form.cmdok.Press();
    funEnableDisableVScroll(form);
  }

  std::vector<int> Tops() const { return {form.Frame2.Top(), form.Frame3.Top(), form.Frame4.Top()}; }
  static std::vector<int> Tops(const int (&t)[3]) { return {t[0], t[1], t[2]}; }

  void Enter(forms::Control& c) {
    form.cmdHelp.SetFocus();
    c.SetFocus();
  }
};

}  // namespace

using PagePosition = FormTab;

TEST_F(PagePosition, TheResponsiblePersonsDesignationAndTownShowTheBottom) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.txtDedTypeRes, &form.txtTownRes}) {
    SCOPED_TRACE(c->Name());
    form.VScroll1.SetValue(0);
    Enter(*c);
    EXPECT_EQ(form.VScroll1.Value(), 32);
    EXPECT_EQ(Tops(), Tops(kBottomTops));
  }
}

TEST_F(PagePosition, TheReceiptNumberTheYearAndTheUpdateListShowTheTop) {
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&form.txtRcptNo, &form.txtYr, &form.cboUpdateDet}) {
    SCOPED_TRACE(c->Name());
    form.VScroll1.SetValue(10);
    Enter(*c);
    EXPECT_EQ(form.VScroll1.Value(), 0);
    EXPECT_EQ(Tops(), Tops(kTopTops));  // moved back down by 1000 twips
  }
}

// The fields that stand where the page already shows them move nothing.
TEST_F(PagePosition, AFieldAlreadyInViewMovesNothing) {
  form.VScroll1.SetValue(32);
  const std::vector<int> bottom = Tops();
  Enter(form.txtTownRes);
  EXPECT_EQ(Tops(), bottom);
  form.VScroll1.SetValue(0);
  Enter(form.cboUpdateDet);
  EXPECT_EQ(Tops(), Tops(kTopTops));
  // Other boxes leave the page where it is.
  form.VScroll1.SetValue(7);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&form.txtName, &form.txtPAN, &form.txtPin,
                            &form.txtFlatRes, &form.cboDedType})
    Enter(*c);
  EXPECT_EQ(form.VScroll1.Value(), 7);
}

using LabelColours = FormTab;

// Leaving a field turns its label black, whether or not the field is locked
// and whatever its text.
TEST_F(LabelColours, LeavingAFieldTurnsItsLabelBlack) {
  struct Case {
    forms::Control* field;
    forms::Label* label;
  };
  const Case cases[] = {
      {&form.cbochange, &form.Label23},       {&form.cboChangeResDedTax, &form.Label24},
      {&form.cboDedType, &form.Label25},      {&form.cboState, &form.lblState},
      {&form.cboStateRes, &form.Label10},     {&form.txtName, &form.lblName},
      {&form.txtNameRes, &form.Label2},       {&form.txtFlat, &form.Label21},
      {&form.txtFlatRes, &form.Label4},       {&form.txtDedTypeRes, &form.Label3},
      {&form.txtPAN, &form.lblPan},           {&form.txtTaxDedAccNo, &form.lblTacDedAccNo},
      {&form.txtPin, &form.lblPin},           {&form.txtPinRes, &form.Label11},
  };
  for (bool locked : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.field->Name() + (locked ? " locked" : ""));
      c.field->SetLocked(locked);
      c.label->SetForeColor(forms::colours::LightRed);
      Enter(*c.field);
      form.cmdHelp.SetFocus();
      EXPECT_EQ(c.label->ForeColor(), forms::colours::Black);
    }
  }
  EXPECT_TRUE(desktop.Messages().empty());
}
