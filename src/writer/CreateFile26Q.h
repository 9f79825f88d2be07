#pragma once
// The Form 26Q statement writers.

#include <string>

namespace kep {

class frmKep;

namespace basCreateFile26Q {

bool funCreateRegularFile(frmKep& form, const std::string& path);
bool funCreateCorrectionFile(frmKep& form, const std::string& path);

}  // namespace basCreateFile26Q

}  // namespace kep
