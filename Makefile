# Short names for the CMake presets. Each first installs the Debian packages it needs, if any are missing.
#
#   make play      build the game and start it; ARGS="--fullscreen" passes options
#   make build     the optimised build/gloam and build/gloam-drive
#   make test      test-unit (under the sanitizers), then test-play (walkthroughs and the real window)
#   make bench     measure speed and memory; ARGS="--benchmark_filter=crowd" picks some
#   make fuzz      long runs of random play, mutated files, killed saves and greedy content, under the sanitizers
#   make lint      formatting, the direction of includes, and cppcheck
#   make format    rewrite the sources in the project's style
#   make clean     remove build/

JOBS ?= $(shell nproc)

SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.h' -o -name '*.cpp')
# Both make builds quicker, and neither is needed: each is named only when it is installed.
CCACHE := $(shell command -v ccache)
MOLD := $(shell command -v mold)
SPEEDUPS = $(strip $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)) $(if $(MOLD),-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold))

# The preset to configure, and the one to build if that is another.
define build-preset
cmake --preset $(1) --log-level=WARNING $(SPEEDUPS) >/dev/null
cmake --build --preset $(or $(2),$(1)) --parallel $(JOBS)
endef

.PHONY: build play test test-unit test-play bench fuzz lint format clean packages-play packages-test packages-lint
.NOTPARALLEL:

build: packages-play
	$(call build-preset,release)

play: build
	build/gloam $(ARGS)

test: test-unit test-play

test-unit: packages-test
	$(call build-preset,sanitize)
	ctest --preset unit --parallel $(JOBS)

test-play: packages-test build
	ctest --preset play --parallel $(JOBS)

bench: packages-test
	$(call build-preset,release,bench)
	build/gloam-bench $(ARGS)

fuzz: packages-play
	$(call build-preset,fuzz)
	build/fuzz/gloam-fuzz saves 1000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz play 10000000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz readers 1000000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz sounds 100000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz spawns 2000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz floods 2000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz pictures 3000 --jobs $(JOBS)
	build/fuzz/gloam-fuzz storms 100000 --jobs $(JOBS)
# Each pack may come to 2 GB before its watchdog ends it: four at once fit in the smallest machine.
	build/fuzz/gloam-fuzz packs 2000 --jobs 4

# cppcheck cannot parse all of C++20, and syntax is the compiler's business.
lint: packages-lint
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check-layers
	cppcheck -j $(JOBS) --quiet --error-exitcode=1 --std=c++20 --language=c++ --enable=warning,portability \
	    --inline-suppr --suppress=syntaxError --library=tools/cppcheck.cfg --template=gcc src tools

format: packages-lint
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

packages-play packages-test packages-lint:
	@tools/install-packages $(@:packages-%=%)
