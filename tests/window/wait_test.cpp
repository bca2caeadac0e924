#include <gtest/gtest.h>
#include <windows.h>

#include "util/wait.h"

namespace {

double Elapsed(int seconds) {
  double before = ClockSeconds();
  WaitSeconds(seconds);
  return ClockSeconds() - before;
}

TEST(WaitSeconds, LastsWithinItsBounds) {
  double zero = Elapsed(0);
  EXPECT_LE(zero, 0.55);
  double one = Elapsed(1);
  EXPECT_GE(one, 0.45);
  EXPECT_LE(one, 1.55);
  EXPECT_LT(Elapsed(-1), 0.05);
}

}  // namespace
