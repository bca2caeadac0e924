#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/fields.h"

namespace {

std::vector<std::string> Fields(const std::string& bytes) {
  std::vector<std::string> out;
  for (FieldReader r(bytes); !r.AtEnd();) out.push_back(r.Next());
  return out;
}

using V = std::vector<std::string>;

TEST(FieldReader, ReadsFieldsByTheFileRules) {
  struct Case {
    const char* name;
    std::string bytes;
    V fields;
  } cases[] = {
      {"empty file", "", {}},
      {"one item per line, no field after the last line end", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
      {"last line without a line end", "one\r\ntwo", {"one", "two"}},
      {"a comma ends a field", "a,b\r\n", {"a", "b"}},
      {"a comma before a line end leaves an empty field", "a,\r\nb\r\n", {"a", "", "b"}},
      {"a comma at the end of the file", "a,", {"a"}},
      {"an empty line is one empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a file of one line end", "\r\n", {""}},
      {"leading blanks are skipped", "   lead\r\n", {"lead"}},
      {"only spaces are blanks", "\tx\r\n", {"\tx"}},
      {"trailing blanks are kept", "trail  \r\n", {"trail  "}},
      {"a line of blanks is an empty field", "   \r\nx\r\n", {"", "x"}},
      {"quotes are dropped", "\"x\"\r\n", {"x"}},
      {"a quoted field keeps its commas and blanks", "\" a, b \",c\r\n", {" a, b ", "c"}},
      {"a quoted field runs over a line end", "\"a\r\nb\"\r\n", {"a\r\nb"}},
      {"blanks before the opening mark", "  \"q\"\r\n", {"q"}},
      {"text after the closing mark is dropped", "\"ab\"cd,e\r\n", {"ab", "e"}},
      {"a mark inside an unquoted field is kept", "a\"b\r\n", {"a\"b"}},
      {"an empty quoted field", "\"\",x\r\n", {"", "x"}},
      {"a mark never closed runs to the end", "a\r\n\"b,c\r\nd\r\n", {"a", "b,c\r\nd\r\n"}},
      {"a mark alone at the end", "\"", {""}},
      {"lone LF ends a line", "a\nb\n", {"a", "b"}},
      {"lone CR ends a line", "a\rb\r", {"a", "b"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"NUL bytes are characters", std::string("a\0b\r\n\0\r\n", 7), {std::string("a\0b", 3), std::string("\0", 1)}},
      {"Windows-1252 bytes pass unchanged", "caf\xe9,\x95\r\n", {"caf\xe9", "\x95"}},
      {"an asterisk is an ordinary character", "a*b*c\r\n", {"a*b*c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fields(c.bytes), c.fields);
  }
}

// One pass over the bytes: a 10 MB line, a 10 MB quoted field that never
// closes and 10 MB of empty lines each take about as long as reading them.
// A reader that went over the rest of the bytes again for each field would
// run for days here, and the test's deadline ends it.
TEST(FieldReader, LongInputsStayLinear) {
  const size_t n = 10u << 20;
  EXPECT_EQ(Fields(std::string(n, 'x') + "\r\n"), V{std::string(n, 'x')});
  EXPECT_EQ(Fields("\"" + std::string(n, ',')), V{std::string(n, ',')});
  std::string lines;
  for (size_t i = 0; i < n / 2; ++i) lines += "\r\n";
  EXPECT_EQ(Fields(lines).size(), n / 2);
}

}  // namespace
