#pragma once
// Table tests of text transforms: a text and what the transform makes of it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct TransformCase {
  const wchar_t* text;
  const wchar_t* expected;
};

// Checks each case's result and what the caller's variable holds afterwards:
// the result where the routine stores it back, else the text as it was.
template <typename Routine>
void ExpectTransforms(Routine routine, std::initializer_list<TransformCase> cases, bool storesBack) {
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(routine(text), c.expected) << c.text;
    EXPECT_EQ(text, storesBack ? c.expected : c.text) << c.text;
  }
}
