/*
 * Sends statement-file creation to the writer of the chosen form. The form number picks the module
 * for 24Q, 26Q, 27Q or 27EQ, and the revised-return box picks a regular or a correction file. Any
 * other form number writes nothing, shows a message and yields false. An exception from a writer
 * is shown through ShowTrap and also yields false.
 */
#include <exception>

#include "window/ErrorTrap.h"
#include "window/frmKep.h"
#include "writer/CreateFile.h"
#include "writer/CreateFile26Q.h"
#include "writer/CreateFile27EQ.h"
#include "writer/CreateFile27Q.h"

namespace kep::basCreateFile {

bool funCreateStatementFile(frmKep& form, const std::string& path) {
  try {
    // Only the exact text "No" means a regular statement, so any other text, including empty,
    // leads to the correction writer.
    const bool regular = form.txtRevisedRet.Text() == "No";
    const std::string& formNo = form.cboform.Text();
    if (formNo == "24Q") return regular ? funCreateRegularFile(form, path) : funCreateCorrectionFile(form, path);
    if (formNo == "26Q")
      return regular ? basCreateFile26Q::funCreateRegularFile(form, path)
                     : basCreateFile26Q::funCreateCorrectionFile(form, path);
    if (formNo == "27Q")
      return regular ? basCreateFile27Q::funCreateRegularFile(form, path)
                     : basCreateFile27Q::funCreateCorrectionFile(form, path);
    if (formNo == "27EQ")
      return regular ? basCreateFile27EQ::funCreateRegularFile(form, path)
                     : basCreateFile27EQ::funCreateCorrectionFile(form, path);
    // No writer for this form: nothing is written, so nothing may be validated.
    form.desktop().MsgBox("No statement file was written: please select Form No. 24Q, 26Q, 27Q or 27EQ.",
                          forms::MsgButtons::OkOnly, forms::MsgIcon::Critical, kTitle);
    return false;
  } catch (const std::exception& e) {
    ShowTrap(form, e);
    return false;
  }
}

}  // namespace kep::basCreateFile
