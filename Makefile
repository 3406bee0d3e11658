# The two commands of the README.
JOBS ?= $(shell nproc)

.PHONY: run test setup

setup:
	@tools/setup.sh

run: setup
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCH=OFF
	cmake --build build/release -j $(JOBS) --target game
	build/release/game $(ARGS)

test: setup
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 300
