// The caret-count layout test of header lines, in both record kinds.

#include <gtest/gtest.h>

#include <string>

#include "ScriptedDesktop.h"
#include "model/FileVersion.h"
#include "app/KepWindow.h"
#include "window/frmKep.h"
#include "workfile/OpenStatement.h"

using namespace kep;

namespace {

struct Window : ::testing::Test {
  test::ScriptedDesktop desktop;
  KepWindow form{desktop};
};

// Wraps exactly n carets in non-caret characters, e.g. Carets(2) gives "0^^x".
std::string Carets(int n) { return "0" + std::string(n, '^') + "x"; }

}  // namespace

using FileVersion = Window;

TEST_F(FileVersion, SavedHeaderNeedsSeventyTwoCarets) {
  struct Case {
    int carets;
    int mode;
    bool passes;
    bool oldFormat;
  };
  // A "BH" line needs at least 72 carets; the old-format flag is set only in mode 2 with exactly
  // 72, and mode 0 refuses 64.
  for (const Case& c : {Case{71, 1, false, false}, Case{72, 1, true, false}, Case{73, 1, true, false},
                        Case{71, 2, false, false}, Case{72, 2, true, true}, Case{64, 0, false, false}}) {
    SCOPED_TRACE(c.carets);
    // The flag is reset before each case so that one case's result cannot carry into the next.
    form.state.statement.gblnOldFormat = false;
    form.state.statement.gintStatementMode = c.mode;
    if (!c.passes) desktop.ExpectMessage("Selected file is not compatible for Kep version 3.8");
    EXPECT_EQ(basGlobalFunctions::funCheckFileVersion(form, "  " + Carets(c.carets) + "  ", "BH"), c.passes);
    EXPECT_EQ(form.state.statement.gblnOldFormat, c.oldFormat);
  }
  // The first message comes from the first failing case, 71 carets in mode 1.
  EXPECT_EQ(desktop.Messages().at(0).icon, forms::MsgIcon::Critical);
  EXPECT_EQ(desktop.Messages().at(0).title, "Kep");
}

TEST_F(FileVersion, FileHeaderNeedsSixteenCaretsAndRefusesSilently) {
  EXPECT_TRUE(basGlobalFunctions::funCheckFileVersion(form, Carets(16), "FH"));
  EXPECT_FALSE(form.state.statement.gblnOldFormat);
  // A 15-caret "FH" line fails and sets the old-format flag; neither it nor the "CD" line shows a
  // message.
  EXPECT_FALSE(basGlobalFunctions::funCheckFileVersion(form, Carets(15), "FH"));
  EXPECT_TRUE(form.state.statement.gblnOldFormat);
  EXPECT_FALSE(basGlobalFunctions::funCheckFileVersion(form, Carets(80), "CD"));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(FileVersion, BlanksAroundTheLineDoNotCountButCaretsInsideDo) {
  // Blanks at the ends are trimmed, and the three carets between letters are counted.
  EXPECT_EQ(basGlobalFunctions::funCountCarets("   a^b^^c   "), 3);
  EXPECT_EQ(basGlobalFunctions::funCountCarets(""), 0);
}

TEST_F(FileVersion, ASavedHeaderOfMoreThanSeventyTwoCaretsIsTheConsolidatedLayout) {
  using workfile::SavedFileKind;
  // 72 carets or fewer give Normal, and 73 or more give Cons.
  for (const auto& [carets, kind] : {std::pair{71, SavedFileKind::Normal}, std::pair{72, SavedFileKind::Normal},
                                     std::pair{73, SavedFileKind::Cons}, std::pair{80, SavedFileKind::Cons}}) {
    SCOPED_TRACE(carets);
    EXPECT_EQ(basGlobalFunctions::funSavedFileKind(form, "  " + Carets(carets) + "  "), kind);
  }
}
