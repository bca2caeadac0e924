// The tests' own entry point. Every test runs under a deadline, so that a
// wait that never ends fails with the test's name instead of stalling the
// runner; and a run in which no test ran fails, so that a filter or a shard
// that selects nothing is never taken for a green run.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "tests/support/waiting.h"

namespace {

// The slowest test takes about ten seconds on a quiet machine: this allows
// for one many times slower, and still ends a hung test long before the
// runner's own time-out for the whole group.
constexpr DWORD kTestDeadlineMs = 120000;

class DeadlinePerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { deadline_ = std::make_unique<TestDeadline>(kTestDeadlineMs); }
  void OnTestEnd(const ::testing::TestInfo&) override { deadline_.reset(); }
  std::unique_ptr<TestDeadline> deadline_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
  tests.listeners().Append(new DeadlinePerTest);
  const int result = RUN_ALL_TESTS();
  if (result == 0 && tests.test_to_run_count() == 0 && !GTEST_FLAG_GET(list_tests)) {
    std::fprintf(stderr,
                 "\nNo test ran: the filter \"%s\" (GTEST_FILTER or --gtest_filter) or the shard selects none.\n",
                 GTEST_FLAG_GET(filter).c_str());
    return 1;
  }
  return result;
}
