# The front door; CMakePresets.json has the configurations behind it.

# The jobs of the build, CTest and the soak. The targets run one at a time, so make's own -j changes nothing.
JOBS ?= $(shell nproc)
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 1200
SOURCES = $(shell find benchmarks Classes engine levelformat proj.* services tests tools -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,FOLDER,TARGETS)
build = { test -f $(2)/build.ninja || cmake --preset $(1); } && cmake --build $(2) --parallel $(JOBS) --target $(3)

# $(call fuzz,NAME,OPTIONS): what it finds goes into corpus/NAME, and it also starts from seeds/NAME, which the
# build may fill.
FUZZ_SECONDS ?= 600
fuzz = cd build/fuzz && mkdir -p corpus/$(1) seeds/$(1) && ./$(1)Fuzz corpus/$(1) seeds/$(1) -max_total_time=$(FUZZ_SECONDS) $(2)

.PHONY: all run test test-sanitized soak fuzz bench gallery format check-format tidy packages clean
.NOTPARALLEL:

all: packages
	@$(call build,release,build,assets bubblegame bubblegame_jni drive)

run: packages
	@$(call build,release,build,assets bubblegame)
	build/bubblegame $(ARGS)

test: packages
	@$(call build,release,build,all)
	$(CTEST) --test-dir build

test-sanitized: packages
	@$(call build,sanitize,build/sanitize,all)
	$(CTEST) --test-dir build/sanitize

soak: packages
	@$(call build,sanitize,build/sanitize,assets drive)
	tests/soak build/sanitize/drive --jobs $(JOBS)

fuzz: packages
	@tools/install-packages clang libclang-rt-dev
	@$(call build,fuzz,build/fuzz,assets level_seeds SaveFileFuzz LevelBytesFuzz HostAnswersFuzz)
	$(call fuzz,SaveFile,-len_control=0 -max_len=256)
	$(call fuzz,LevelBytes)
	$(call fuzz,HostAnswers,-dict=$(CURDIR)/tests/fuzz/HostAnswers.dict)

bench: packages
	@$(call build,release,build,assets benchmarks)
	@for benchmark in build/*Bench; do $$benchmark || exit; done

gallery: all
	@tools/install-packages imagemagick
	tools/gallery/gallery.py --jobs $(JOBS)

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
