// How the engine writes text into its reports and messages: every byte either passes as it is,
// is escaped, or (not being UTF-8) is replaced, so that the result is always valid JSON.
#include <gtest/gtest.h>

#include <string>

#include "pdfutil/text.h"

using pdfcore::pdfutil::json_string;

namespace {

TEST(ReportText, EdgeBytesAreEscapedOrReplacedAndQuotedSaysTheSame) {
  using namespace std::string_literals;
  // U+FFFD in UTF-8. One stands for each rejected byte: the two-byte overlong slash gives two, the
  // surrogate three, the value past U+10FFFF four.
  const std::string replacement = "\xEF\xBF\xBD";
  // `text` is a std::string so that it can hold NUL: the control character case needs its s
  // suffix, or the text would end at the leading \x00. The split literals keep "b" from being read
  // as one more hex digit.
  struct Case {
    const char* what;
    std::string text;
    std::string json;
  } cases[] = {
      {"plain text and UTF-8 pass", "caf\xC3\xA9 \xF0\x9F\x93\x84 \xC2\xA0",
       "\"caf\xC3\xA9 \xF0\x9F\x93\x84 \xC2\xA0\""},
      {"empty", "", "\"\""},
      {"quotes", "say \"hi\"", R"("say \"hi\"")"},
      {"backslash", "a\\b\\", R"("a\\b\\")"},
      {"short escapes", "\n\r\t", R"("\n\r\t")"},
      {"other control characters", "\x00\x01\x08\x0C\x1B\x1F"s,
       R"("\u0000\u0001\u0008\u000c\u001b\u001f")"},
      {"DEL",
       "a\x7F"
       "b",
       R"("a\u007fb")"},
      {"C1 controls", "\xC2\x80\xC2\x85\xC2\x9F", R"("\u0080\u0085\u009f")"},
      {"line and paragraph separators",
       "1\xE2\x80\xA8"
       "2\xE2\x80\xA9",
       R"("1\u20282\u2029")"},
      {"a byte that starts nothing",
       "a\xFF"
       "b",
       "\"a" + replacement + "b\""},
      {"a sequence cut short", "\xC3", "\"" + replacement + "\""},
      {"an overlong form of a slash", "\xC0\xAF", "\"" + replacement + replacement + "\""},
      {"a lone surrogate written as UTF-8", "\xED\xA0\x80",
       "\"" + replacement + replacement + replacement + "\""},
      {"past U+10FFFF", "\xF4\x90\x80\x80",
       "\"" + replacement + replacement + replacement + replacement + "\""},
  };
  for (const Case& c : cases) {
    // Starts with "[" to show that json_string appends to what is there, whereas `quoted` returns
    // the same text on its own.
    std::string out = "[";
    json_string(out, c.text);
    EXPECT_EQ(out, "[" + c.json) << c.what;
    EXPECT_EQ(pdfcore::pdfutil::quoted(c.text), c.json) << c.what;
  }
}

}  // namespace
