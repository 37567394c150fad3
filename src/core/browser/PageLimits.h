#pragma once
// What of a page is shown, so that any page shows at once: the text box lays out a line without a blank in
// time that grows with the square of its length, and every character and paragraph costs time.
#include <cstddef>
#include <string_view>

#include "core/browser/RtfDocument.h"

namespace brenvoll::browser {

// A line break goes into text after this many characters (UTF-8 bytes) without a blank, tab or break.
inline constexpr size_t kLongestUnbrokenText = 1000;
// The page stops after this much text (UTF-8 bytes; a picture counts as kPictureWeight) or this many
// paragraphs (table cells included), and the note below ends it.
inline constexpr size_t kMostShownText = 200'000;
inline constexpr size_t kMostShownParagraphs = 10'000;
inline constexpr size_t kPictureWeight = 1000;
inline constexpr std::string_view kPageCutNote = "[Страница слишком велика: показано её начало.]";

// The page as it is shown: long unbroken text broken into lines, and cut with the note when too large.
void fitForShowing(RtfDocument& doc);

}  // namespace brenvoll::browser
