#pragma once
// The Form 27EQ statement writers.

#include <string>

namespace kep {

class frmKep;

namespace basCreateFile27EQ {

bool funCreateRegularFile(frmKep& form, const std::string& path);
bool funCreateCorrectionFile(frmKep& form, const std::string& path);

}  // namespace basCreateFile27EQ

}  // namespace kep
