#pragma once
// The Form 27Q statement writers.

#include <string>

namespace kep {

class frmKep;

namespace basCreateFile27Q {

bool funCreateRegularFile(frmKep& form, const std::string& path);
bool funCreateCorrectionFile(frmKep& form, const std::string& path);

}  // namespace basCreateFile27Q

}  // namespace kep
