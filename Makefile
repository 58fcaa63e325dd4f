# Thin wrapper over the CMake presets.
.PHONY: all deps configure build run test test-default test-sanitize test-tsan bench format format-check clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

run: build
	./build/default/src/app/quorvel

test: deps format-check test-default test-sanitize test-tsan

test-default:
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The threaded network layer again under ThreadSanitizer.
test-tsan:
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan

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
