// Writes the seed files of the grid file fuzz target with the program's own
// saver: small grids that between them use every part of the format.
// Usage: kep_sheet_seeds <folder>   (see tests/data/fuzz/sheet/README.md)

#include <cstdio>
#include <string>

#include "forms/Sheet.h"

namespace {

bool Write(const std::string& folder, const char* name, const forms::Sheet& s) {
  std::string error;
  if (s.SaveToFile(folder + "/" + name, &error)) return true;
  std::fprintf(stderr, "%s: %s\n", name, error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: kep_sheet_seeds <folder>\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;

  forms::Sheet empty("spr", 0);
  ok &= Write(folder, "empty.ss3", empty);

  forms::Sheet texts("spr", 3);
  texts.SetMaxRows(5);
  texts.SetText(0, 1, "Heading");
  texts.SetText(3, 1, "plain");
  texts.SetText(3, 3, "tab\there, CR\r LF\n end");
  texts.SetText(4, 2, "\xC3\xBC \xE2\x82\xB9");
  ok &= Write(folder, "texts.ss3", texts);

  forms::Sheet looks("spr", 4);
  looks.SetMaxRows(6);
  looks.SetColumnLock(1, true);
  looks.SetLock(4, 1, false);
  looks.SetLock(5, 3, true);
  looks.SetColumnBackColor(2, forms::colours::LockedCell);
  looks.SetBackColor(6, 2, forms::colours::LightRed);
  looks.SetBackColor(6, 3, forms::colours::WindowBackground);
  looks.SetColHidden(4, true);
  looks.SetColWidth(2, 17.5);
  ok &= Write(folder, "locks-colours-widths.ss3", looks);

  forms::Sheet lists("spr", 3);
  lists.SetMaxRows(7);
  lists.SetColumnComboList(2, "Yes\tNo\tYes");
  lists.SetComboIndex(3, 2, 1);
  lists.SetComboIndex(4, 2, 2);  // the second "Yes"
  lists.SetComboList(5, 3, "A\t\tB");
  lists.SetComboIndex(5, 3, -1);  // empty text, though "" is an item
  lists.SetComboList(6, 2, "");   // a plain cell in a list column
  lists.SetText(6, 2, "free");
  lists.SetComboList(7, 1, "x\ty");
  lists.SetComboIndex(7, 1, 1);
  ok &= Write(folder, "lists.ss3", lists);

  return ok ? 0 : 1;
}
