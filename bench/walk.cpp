// What the walk of the client's windows costs when it finds nothing, the case
// every wait polls until its window shows: the walk beside its bare chain of
// searches for "AOL Child" under the MDI client, handle known. The children
// are full of controls, as a client's windows are, so that a check that
// looked into them would show.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "aol/walk.h"
#include "sim/standin.h"

#include "bench/timing.h"

namespace {

constexpr int kControls = 30;

void WalkBesideItsChain(int children) {
  sim::StandIn client;
  std::vector<sim::ChildLayout> controls(kControls, sim::ChildLayout{"_AOL_Icon", "", {}});
  for (int i = 0; i < children; ++i) client.OpenChildWith("Child " + std::to_string(i), controls);
  HWND mdi = FindAOLMdiClient();
  int tested = 0;
  // The two alternate, so that whatever else the machine does meets both alike.
  std::vector<double> walk, chain;
  for (int i = 0; i < 101; ++i) {
    walk.push_back(Microseconds([&] {
      FindAOLChild([&](HWND) {
        ++tested;
        return false;
      });
    }));
    chain.push_back(Microseconds([&] {
      for (HWND c = FindWindowExA(mdi, nullptr, "AOL Child", nullptr); c; c = FindWindowExA(mdi, c, "AOL Child", nullptr))
        ++tested;
    }));
  }
  const double a = Median(walk), b = Median(chain);
  std::printf("%5d children x %d controls, medians of 101 runs:\n", children, kControls);
  std::printf("  FindAOLChild finding nothing:                      %9.1f us\n", a);
  std::printf("  control, the bare chain of FindWindowExA calls:    %9.1f us\n", b);
  std::printf("  walk / chain:                                      %9.2f\n", a / b);
  if (tested != 2 * 101 * children) std::printf("  (the walk and the chain met %d windows, not %d)\n", tested, 2 * 101 * children);
}

}  // namespace

int main() {
  for (int children : {10, 100}) WalkBesideItsChain(children);
  return 0;
}
