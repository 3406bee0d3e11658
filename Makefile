# The two commands of the README, and the long fuzzing run.
JOBS ?= $(shell nproc)
# Seconds each fuzzer runs in `make fuzz` (all at once, niced) and in `make test`.
FUZZ_SECONDS ?= 600
FUZZ_TEST_SECONDS ?= 5

.PHONY: run test fuzz fuzz-build setup

setup:
	@tools/setup.sh

run: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target game
	build/release/game $(ARGS)

test: setup
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS) --timeout 300
	# The build players run, once more: what sanitized builds leave out (the
	# engine's block pool) is tested as it ships.
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS)
	cd build/release && ctest --output-on-failure -j $(JOBS) --timeout 300
	$(MAKE) fuzz-build
	cd build/fuzz && ctest --output-on-failure -j $(JOBS) --timeout 300

fuzz-build:
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFUZZ=ON \
		-DFUZZ_TEST_SECONDS=$(FUZZ_TEST_SECONDS)
	cmake --build build/fuzz -j $(JOBS)

fuzz: setup fuzz-build
	tools/fuzz-all.sh build/fuzz $(FUZZ_SECONDS)
