// Where the page stands when some fields take the focus, and the label colours
// that leaving the page's lists resets. The page moves through the scroll
// bar's value: its change handler moves the three frames. The text boxes whose
// labels turn black on leaving do so in their leaving checks.

#include "window/frmKep.h"
#include "entry/ParticularsAttach.h"

namespace kep::entry {

namespace {

void ShowPageTop(frmKep& form) {
  forms::VScrollBar& bar = form.VScroll1;
  if (bar.Value() > bar.Min()) bar.SetValue(bar.Min());
}

void ShowPageBottom(frmKep& form) {
  forms::VScrollBar& bar = form.VScroll1;
  if (bar.Value() < bar.Max()) bar.SetValue(bar.Max());
}

void BlackOnLeaving(forms::Control& list, forms::Label& label) {
  list.LostFocus.Connect([&label] { label.SetForeColor(forms::colours::Black); });
}

}  // namespace

void AttachParticularsFocus(frmKep& form) {
  // The person responsible's designation and town stand at the page's bottom.
  form.txtDedTypeRes.GotFocus.Connect([&form] { ShowPageBottom(form); });
  form.txtTownRes.GotFocus.Connect([&form] { ShowPageBottom(form); });
  form.txtRcptNo.GotFocus.Connect([&form] { ShowPageTop(form); });
  form.cboUpdateDet.GotFocus.Connect([&form] { ShowPageTop(form); });
  // The year box stands above the frames: the page starts at its top.
  form.txtYr.GotFocus.Connect([&form] { form.VScroll1.SetValue(form.VScroll1.Min()); });

  BlackOnLeaving(form.cbochange, form.Label23);
  BlackOnLeaving(form.cboChangeResDedTax, form.Label24);
  BlackOnLeaving(form.cboDedType, form.Label25);
  BlackOnLeaving(form.cboState, form.lblState);
  BlackOnLeaving(form.cboStateRes, form.Label10);
}

}  // namespace kep::entry
