# Thin wrapper over the CMake presets.
.PHONY: all deps configure build run test test-default test-sanitize test-tsan test-traces bench fuzz format \
	format-check clean

# Warnings as errors: off unless asked for (.ci/run asks for it through the
# environment); passed to every configure so that a change takes effect.
QUORVEL_WERROR ?= OFF
CONFIGURE = -DQUORVEL_WERROR=$(QUORVEL_WERROR)

# With QUORVEL_CI_PRUNE=1 (.ci/run sets it) each test stage removes its build
# directory once its tests passed, so that a whole run needs the disk of one
# build at a time.
QUORVEL_CI_PRUNE ?= 0
prune = @if [ "$(QUORVEL_CI_PRUNE)" = "1" ]; then rm -rf build/$(1); fi

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	cmake --preset default $(CONFIGURE)

build: configure
	cmake --build --preset default

run: build
	./build/default/src/app/quorvel

test: deps format-check test-default test-sanitize test-tsan test-traces

test-default:
	cmake --preset default $(CONFIGURE)
	cmake --build --preset default
	ctest --preset default
	$(call prune,default)

test-sanitize:
	cmake --preset sanitize $(CONFIGURE)
	cmake --build --preset sanitize
	ctest --preset sanitize
	$(call prune,sanitize)

# The threaded network layer again under ThreadSanitizer.
test-tsan:
	cmake --preset tsan $(CONFIGURE)
	cmake --build --preset tsan
	ctest --preset tsan
	$(call prune,tsan)

# The determinism traces (tests named ...Hash... or ...Trace...) again at -O0:
# the same hashes as the optimised builds.
test-traces:
	cmake --preset debug $(CONFIGURE)
	cmake --build --preset debug
	ctest --preset traces
	$(call prune,debug)

# Every fuzz target for a bounded time each, in seconds.
QUORVEL_FUZZ_SECONDS ?= 30
fuzz: deps
	cmake --preset fuzz $(CONFIGURE) -DQUORVEL_FUZZ_SECONDS=$(QUORVEL_FUZZ_SECONDS)
	cmake --build --preset fuzz --target run_fuzzers

bench: configure
	cmake --build --preset default --target run_benchmarks

# C++ sources under version control, generated protobuf code excluded.
FORMAT_FILES = git ls-files -- '*.cpp' '*.h' ':!:*.pb.h' ':!:*.pb.cc'

format:
	@$(FORMAT_FILES) | xargs clang-format -i

format-check:
	@$(FORMAT_FILES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf build
