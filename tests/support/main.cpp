#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kLeaksAreChecked = true;
#else
constexpr bool kLeaksAreChecked = false;
#endif

// The software GL driver behind a hidden window keeps what it allocates in globals of its own. SDL unloads it when
// the window closes, and the leak check at exit then takes all of that for leaks of unknown code. Held loaded, the
// driver is seen to keep it.
void keepTheGlDriverLoaded() {
  for (const char* library : {"libEGL.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
  }
}

// A test that ends with a fault has failed.
class FaultCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& message : engine::faults::firstMessages()) ADD_FAILURE() << message;
    engine::faults::forget();
  }
};

// The game keeps static state, so when several tests are chosen each is run in a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
      for (int index = 0; index < tests.GetTestSuite(suite)->total_test_count(); ++index) {
        const testing::TestInfo& test = *tests.GetTestSuite(suite)->GetTestInfo(index);
        if (test.should_run() && !passesAlone(std::string(test.test_suite_name()) + "." + test.name())) ++failed;
      }
    }
    std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
    std::exit(failed == 0 ? 0 : 1);
  }

  static bool passesAlone(const std::string& name) {
    const std::string filter = "--gtest_filter=" + name;
    const pid_t child = fork();
    if (child == 0) _exit(execl("/proc/self/exe", "popcomb-tests", filter.c_str(), "--gtest_brief=1", nullptr));
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) std::fprintf(stderr, "FAILED: %s\n", name.c_str());
    return status == 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if constexpr (kLeaksAreChecked) keepTheGlDriverLoaded();
  engine::runtime::simulated(true);
  engine::wallClock::setTimeZone("UTC");
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(std::make_unique<OneProcessEach>().release());
  listeners.Append(std::make_unique<FaultCheck>().release());
  return RUN_ALL_TESTS();
}
