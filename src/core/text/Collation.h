#pragma once
// The order in which the program's users read a list: the Russian alphabet, letter case ignored.
#include <string>
#include <string_view>

namespace brenvoll::text {

// A key whose byte order is the reading order of the Windows-1251 text: blanks and punctuation first (in
// code-page order), then digits, then Latin letters, then Cyrillic letters in the alphabet's order. Letter
// case is ignored; "ё" reads as "е" and follows it only where the texts are otherwise equal; the Cyrillic
// letters of other languages follow the Russian letter they are built on. Equal keys mean the texts read the
// same.
std::string collationKey(std::string_view cp1251);
// The key's first part alone, one weight per byte, appended to `keys` (many keys in one buffer when a long
// list is sorted). Texts whose primary keys are equal are put in order by yoBefore.
void appendPrimaryKey(std::string& keys, std::string_view cp1251);
// Negative, zero or positive as a's primary key orders before, with or after b's, without making the keys.
int comparePrimary(std::string_view a, std::string_view b);
// For two texts whose primary keys are equal: whether a reads before b, that is, has "е" where b has "ё" at
// the first place they differ so.
bool yoBefore(std::string_view a, std::string_view b);

}  // namespace brenvoll::text
