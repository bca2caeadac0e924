#pragma once
// The two ways the stand-in builds its windows. A real client shows a window
// with its caption first and adds its controls one by one while the
// system's waits poll it; every wait is tested that way as well as with
// windows that appear whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "sim/standin.h"

struct BuildMode {
  const char* name;
  DWORD pause;  // between two controls; 0: whole
};

inline const BuildMode kBuildModes[] = {{"Whole", 0}, {"ControlByControl", 30}};

// A test run once per build mode, with a stand-in that builds that way.
class EachBuildMode : public ::testing::TestWithParam<BuildMode> {
 protected:
  void SetUp() override { client.SetBuildPause(GetParam().pause); }
  bool ControlByControl() const { return GetParam().pause != 0; }
  sim::StandIn client;
};

#define INSTANTIATE_BUILD_MODES(Suite)                                          \
  INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::ValuesIn(kBuildModes),           \
                           [](const ::testing::TestParamInfo<BuildMode>& info) { \
                             return std::string(info.param.name);               \
                           })
