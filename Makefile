# Thin wrapper over the CMake presets.
.PHONY: all deps configure build run test test-default test-sanitize test-tsan bench clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

run: build
	./build/default/src/app/quorvel

test: deps test-default test-sanitize test-tsan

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

clean:
	rm -rf build
