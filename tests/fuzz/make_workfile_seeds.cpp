// Writes the seeds of the working-file fuzz target: statements of every form,
// regular and correction, saved by the program's own Save command and framed
// as the target reads them (workfile_fuzz_support.h).
// Usage: kep_workfile_seeds <folder>   (see tests/data/fuzz/workfile/README.md)

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ReadFile.h"
#include "SampleStatement.h"
#include "workfile/LineChecksum.h"
#include "workfile_fuzz_support.h"
#include "app/KepWindow.h"

namespace {

using kep::test::ReadFile;

// Fills a begun statement with the sample statement's particulars and a few
// rows, and saves it.
bool SaveOne(std::uint8_t choice, const std::string& scratch, const std::string& out) {
  // The quiet desktop answers Yes/No questions with No and others with Ok, and hands the save
  // dialog `savePath`, so the Save command writes "<scratch>/s" without a person.
  kep::fuzz::QuietDesktop desktop;
  desktop.savePath = scratch + "/s";
  kep::KepWindow form(desktop);
  kep::fuzz::BeginStatement(form, choice);
  form.cboFinYr.SetText("2013-2014");
  form.cboQuarter.SetText("Q4");
  // A non-empty result names what took none of the sample's texts; the seed is then not saved.
  const std::string refused =
      kep::sample::FillParticulars(form, (choice & 4) ? kep::sample::Kind::Correction : kep::sample::Kind::Regular);
  if (!refused.empty()) {
    std::fprintf(stderr, "%s took none of the sample's texts\n", refused.c_str());
    return false;
  }
  if (choice & 4) {
    form.state.statement.gblnConsImported = true;
    form.state.statement.gstrConsFileRef = "123";
    form.state.statement.gstrConsDedType = "O";
    form.state.imported.gdblImportedChallans = 1;
    form.txtRevisedRet.SetText("Yes");
  }
  form.sprChallan.SetMaxRows(4);
  form.sprChallan.SetText(3, 1, "1");
  form.sprChallan.SetText(3, 2, (choice & 4) ? "Update" : "");
  form.sprChallan.SetText(3, 33, "P");
  form.sprChallan.SetText(4, 1, "2");
  forms::Sheet& an = *form.AnnexureOf(form.cboform.Text());
  an.SetMaxRows(4);
  an.SetText(3, 1, "1");
  an.SetText(4, 1, "2");
  form.cmdSave.Press();
  // Only a finished save leaves the files read below.
  if (form.state.files.saveResult != kep::SaveResult::Saved) return false;
  const std::string header = ReadFile(desktop.savePath);
  kep::fuzz::Input in;
  in.choice = choice;
  // Drops the line checksum and the two bytes after it: the target adds the checksum itself, so
  // the fuzzer works on the fields rather than the checksum.
  in.header = header.substr(0, header.size() - kep::workfile::kChecksumDigits - 2);
  // The save puts the challan grid in "<savePath>1.ss3" and the deductee grid in
  // "<savePath>2.ss3".
  in.challans = ReadFile(desktop.savePath + "1.ss3");
  in.deductees = ReadFile(desktop.savePath + "2.ss3");
  std::ofstream(out, std::ios::binary | std::ios::trunc) << kep::fuzz::Frame(in);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: kep_workfile_seeds <folder>\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  // One scratch folder per process id, removed once every seed is written.
  const std::string scratch = std::filesystem::temp_directory_path() / ("kep-seeds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  bool ok = true;
  // The eight choices give each of the four forms, regular and correction: choice 6 is 6&3 = 2,
  // "27Q", with bit 2 set, so "27Q-cons.seed".
  for (std::uint8_t choice = 0; choice < 8; ++choice) {
    const std::string name = std::string(kep::fuzz::kForms[choice & 3]) + ((choice & 4) ? "-cons" : "-regular");
    // A failed save does not stop the loop: the other seeds are still written, and the exit code
    // is 1.
    if (!SaveOne(choice, scratch, folder + "/" + name + ".seed")) {
      std::fprintf(stderr, "%s: the save failed\n", name.c_str());
      ok = false;
    }
  }
  std::filesystem::remove_all(scratch);
  return ok ? 0 : 1;
}
