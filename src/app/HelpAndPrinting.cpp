// The Help button: the help window shows the local page for the screen in hand.

#include "app/HelpAndPrinting.h"

#include <exception>

#include "window/ErrorTrap.h"
#include "app/Attach.h"
#include "window/frmKep.h"

namespace kep::app {

namespace {

// The help pages live in the program's folder under these names.
constexpr const char* kCommonHelp = "CommonHelp.html";

struct FormHelp {
  const char* formNo;
  const char* page;
};
constexpr FormHelp kFormHelp[] = {
    {"24Q", "24Qhelp.html"},
    {"26Q", "26Qhelp.html"},
    {"27Q", "27Qhelp.html"},
    {"27EQ", "27EQhelp.html"},
};

std::string InProgramFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

void cmdHelp_Click(frmKep& form) {
  try {
    const std::string page = HelpPageName(form);
    if (page.empty()) return;
    form.desktop().ShowHelp(InProgramFolder(form.desktop().ProgramFolder(), page));
  } catch (const std::exception& e) {
    ShowTrap(form, e);
  }
}

}  // namespace

std::string HelpPageName(const frmKep& form) {
  if (form.tabKep.TabVisible(tabs::Start)) return kCommonHelp;
  for (const FormHelp& h : kFormHelp)
    if (form.cboform.Text() == h.formNo) return h.page;
  return "";
}

void AttachHelpAndPrinting(frmKep& form) {
  form.cmdHelp.Click.Connect([&form] { cmdHelp_Click(form); });
  AttachPrinting(form);
  AttachParticularsScroll(form);
}

}  // namespace kep::app
