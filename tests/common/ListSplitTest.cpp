/*
 * Tests for the list splitters: text is cut at a separator into strings, doubles or integers, and
 * each call replaces the list's earlier contents.
 */
#include "common/ListSplit.h"

#include <gtest/gtest.h>

#include "common/NumberConvert.h"

using namespace tarvex;

// Each item loses its leading blanks but keeps those before the separator, an empty inner item
// stays, and nothing follows the final separator.
TEST(ListSplit, StringsKeepBlanksBeforeTheSeparator) {
  std::vector<std::string> items{"old"};
  SplitStrings("  a ,b,, c ,", ',', items);
  EXPECT_EQ(items, (std::vector<std::string>{"a ", "b", "", "c "}));
  // Text that is only blanks gives an empty list, not one empty string.
  SplitStrings("   ", ',', items);
  EXPECT_TRUE(items.empty());
  SplitStrings("single", ',', items);
  EXPECT_EQ(items, std::vector<std::string>{"single"});
}

TEST(ListSplit, InnerNumericFailuresBecomeZero) {
  std::vector<double> reals;
  SplitDoubles("1,,3", ',', reals);
  EXPECT_EQ(reals, (std::vector<double>{1, 0, 3}));
  SplitDoubles("1.0, 2.0 ,3.0", ',', reals);
  EXPECT_EQ(reals, (std::vector<double>{1, 2, 3}));
  std::vector<int> speeds;
  SplitIntegers("900 ,1450", ',', speeds);  // "900 " is no integer
  EXPECT_EQ(speeds, (std::vector<int>{0, 1450}));
}

TEST(ListSplit, LastNumericFailureRaises) {
  std::vector<double> reals;
  // The items read before the failing last one stay in the list.
  EXPECT_THROW(SplitDoubles("1,2,x", ',', reals), EConvertError);
  EXPECT_EQ(reals, (std::vector<double>{1, 2}));
  std::vector<int> ints;
  EXPECT_THROW(SplitIntegers("900,1.5", ',', ints), EConvertError);
}
