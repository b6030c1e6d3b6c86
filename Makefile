# The front door; CMakePresets.json has the configurations behind it.

JOBS ?= $(shell nproc)
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 1200
SOURCES = $(shell find benchmarks Classes engine levelformat proj.* services tests tools -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,FOLDER,TARGETS)
build = { test -f $(2)/build.ninja || cmake --preset $(1); } && cmake --build $(2) --parallel $(JOBS) --target $(3)

.PHONY: all run test test-sanitized bench format check-format tidy packages clean
.NOTPARALLEL:

all: packages
	@$(call build,release,build,assets bubblegame drive)

run: packages
	@$(call build,release,build,assets bubblegame)
	build/bubblegame

test: packages
	@$(call build,release,build,all)
	$(CTEST) --test-dir build

test-sanitized: packages
	@$(call build,sanitize,build/sanitize,all)
	$(CTEST) --test-dir build/sanitize

bench: packages
	@$(call build,release,build,assets benchmarks)
	@for benchmark in build/*Bench; do $$benchmark || exit; done

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages
	@tools/install-packages clang-tidy
	@test -f build/dev/build.ninja || cmake --preset dev
	run-clang-tidy -quiet -j $(JOBS) -p build/dev

packages:
	@tools/install-packages

clean:
	rm -rf build
