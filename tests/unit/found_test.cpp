/*
 * Checks that Found and FileExists both give each existence case's expected answer in a fresh
 * TempFolder.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/existence_cases.h"
#include "util/files.h"
#include "util/found.h"

namespace {

TEST(Found, PlainFilesOnlyWildcardsMatching) {
  TempFolder dir;
  for (const auto& c : ExistenceCases(dir)) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Found(c.path), c.found);
    EXPECT_EQ(FileExists(c.path), c.found);
  }
}

}  // namespace
