# make        install what is missing, build Quorline.exe (32-bit) into build/i686/bin,
#             with the stand-in, the tests and the benchmarks beside it
# make test   install what is missing, build, run every test under Wine
# make demo   the program beside the stand-in client, one idle period, a screenshot
# make bench  the benchmark programs
JOBS := $(shell nproc)
CONFIGURE = cmake -S . -B build/$(1) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DQUORLINE_ARCH=$(1) \
  -DCMAKE_BUILD_TYPE=Release -DQUORLINE_TEST_SHARDS=$(JOBS) >/dev/null
# The architecture that Wine runs here (see scripts/test-arch.sh).
RUN_ARCH = $(shell scripts/test-arch.sh)

.PHONY: all deps build build-run test demo bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@$(call CONFIGURE,i686)
	@cmake --build build/i686 -j $(JOBS)

build-run: build
	@$(call CONFIGURE,$(RUN_ARCH))
	@cmake --build build/$(RUN_ARCH) -j $(JOBS)

# Every test, whatever filter the environment holds for GoogleTest. One slot
# more than cores: the entry that lets the program's real minute pass sleeps.
test: build-run
	@env -u GTEST_FILTER ctest --test-dir build/$(RUN_ARCH) -j $$(( $(JOBS) + 1 )) --output-on-failure --no-tests=error

# On a real display (DISPLAY set) the demo uses it and leaves both windows up.
demo: build-run
	@BUILD_DIR=$(CURDIR)/build WITH_WINE_DISPLAY=$(if $(DISPLAY),keep,) \
	  scripts/with-wine.sh scripts/demo.sh build/$(RUN_ARCH)

bench: build-run
	@BUILD_DIR=$(CURDIR)/build scripts/with-wine.sh scripts/bench.sh build/$(RUN_ARCH)

# A test's folder that takes no new files, left so by a run ended by force,
# must be opened before anything can remove it.
clean:
	@if [ -d build ]; then find build -type d -name 'quorline_shut_*' -exec chattr -i {} + -exec chmod u+w {} + 2>/dev/null || true; fi
	rm -rf build
