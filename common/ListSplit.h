#pragma once
// Comma-separated value lists of catalogue files. Each splitter empties its
// output and fills it from the text:
//  - the text is trimmed of blanks (codes up to 32) at both ends;
//  - while a separator remains, the item is the text before it exactly as it
//    stands (blanks before the separator stay), and the rest is trimmed again;
//  - a non-empty remainder is the last item.
// The numeric splitters store 0 for an inner item that does not convert; the
// last item is converted unprotected, so its failure raises EConvertError.
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

void SplitStrings(std::string_view text, char separator, std::vector<std::string>& items);
// The same items as views into text.
void SplitViews(std::string_view text, char separator, std::vector<std::string_view>& items);
void SplitDoubles(std::string_view text, char separator, std::vector<double>& items);
void SplitIntegers(std::string_view text, char separator, std::vector<int>& items);

}  // namespace tarvex
