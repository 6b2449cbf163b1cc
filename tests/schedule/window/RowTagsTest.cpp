// The tags of duplicated rows.
#include <gtest/gtest.h>

#include "schedule/window/RowTags.h"

using namespace tarvex;

TEST(CopyTag, IsTheTagWithTheFirstFreeNumber) {
  struct Case {
    std::string tag;
    std::vector<std::string> taken;
    std::string copy;
  };
  const std::vector<Case> cases = {
      {"SF-01", {"SF-01"}, "SF-01 (2)"},
      {"SF-01", {"SF-01", "SF-01 (2)", "SF-01 (3)"}, "SF-01 (4)"},
      // A copy of a copy counts on from the original's tag.
      {"SF-01 (2)", {"SF-01", "SF-01 (2)"}, "SF-01 (3)"},
      {"SF-01 (2)", {"SF-01 (2)"}, "SF-01 (3)"},
      // Brackets that are not a copy's number stay part of the tag.
      {"EF (roof)", {"EF (roof)"}, "EF (roof) (2)"},
      {"EF (07)", {"EF (07)"}, "EF (07) (2)"},
      {"()", {"()"}, "() (2)"},
      // A row named by its number stays so.
      {"", {""}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyTag(c.tag, c.taken), c.copy) << c.tag;
}
