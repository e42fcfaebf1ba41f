# Build, run and test the Mindloom suite on a Debian machine.
#   make run [APP=pictor|quinto|zolt]   build, then start a program
#   make test                           build, then run every test (the sanitizer build included)
#   make install [PREFIX=/usr/local]     build, then install the suite under PREFIX
#   make package                        build the Debian package build/package/mindloom_<version>_amd64.deb
#   make package-test                   install that package into this system, check it, remove it (root)
BUILD    ?= build
SANITIZE ?= build-sanitize
FUZZDIR  ?= build-fuzz
APP      ?= pictor
PREFIX   ?= /usr/local
JOBS     ?= $(shell nproc)

PACKAGES := cmake ninja-build g++ clang libclang-rt-dev libgtest-dev libbenchmark-dev qt6-base-dev libqt6printsupport6 \
            libgl-dev xvfb xauth lua5.4 hyperfine desktop-file-utils appstream dpkg-dev file

# The peers the benchmarks are measured against (make bench only): ImageMagick, G'MIC, Lua 5.4,
# LuaJIT, hyperfine that times whole processes, and valgrind for profiles of what stands in the way.
BENCH_PACKAGES := imagemagick gmic lua5.4 luajit hyperfine valgrind

.PHONY: all deps bench-deps build run test test-fast sanitize-test fuzz-build fuzz-smoke bench fuzz clean install package package-test

all: build

# Installs the Debian packages of a list that are missing (as root), or names them.
define install-missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Install them with:"; echo "  sudo apt-get install -y" $$missing; exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/$(APP) ]; then exec $(BUILD)/bin/$(APP); \
	else echo "$(APP) is not part of the suite yet (choose APP=pictor, quinto or zolt)"; fi

test: build sanitize-test fuzz-smoke
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Qt-free core (engine, syntax, codec, zoltc) and its tests under AddressSanitizer and UBSan.
sanitize-test: deps
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMINDLOOM_CORE_ONLY=ON -DMINDLOOM_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

package-test: package
	packaging/package_test.sh $(BUILD)/package $$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $(BUILD)/CMakeCache.txt)

bench-deps:
	$(call install-missing,$(BENCH_PACKAGES))

bench: build bench-deps
	bench/run_all.sh $(BUILD)

# The libFuzzer targets (clang, ASan + UBSan) over the Qt-free core and the picture reader, and
# their seed corpora: the syntax tests' programs in every syntax, the library tests' texts and
# library files, the picture tests' bitmaps of every layout.
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZDIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINDLOOM_CORE_ONLY=ON -DMINDLOOM_FUZZ=ON
	cmake --build $(FUZZDIR) -j $(JOBS) --target syntax_fuzzer syntax_fuzz_seeds library_fuzzer library_fuzz_seeds \
	  picture_fuzzer picture_fuzz_seeds
	$(FUZZDIR)/bin/syntax_fuzz_seeds tests/syntax/program_corpus.txt $(FUZZDIR)/corpus
	$(FUZZDIR)/bin/library_fuzz_seeds $(FUZZDIR)/library-corpus
	QT_QPA_PLATFORM=offscreen $(FUZZDIR)/bin/picture_fuzz_seeds $(FUZZDIR)/picture-corpus
	mkdir -p $(FUZZDIR)/findings

# Each fuzzer for FUZZ_SECONDS over its corpus and fuzz/regressions; a crash, leak or failed check
# stops with the input in $(FUZZDIR)/findings. make test runs it for a minute each.
FUZZ_SECONDS ?= 600
FUZZ_RUN = -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZDIR)/findings/ -print_final_stats=1
fuzz: fuzz-build
	fuzz/run_fuzzer.sh $(FUZZDIR)/bin/syntax_fuzzer $(FUZZDIR)/corpus fuzz/regressions $(FUZZ_RUN) -max_len=4096
	fuzz/run_fuzzer.sh $(FUZZDIR)/bin/library_fuzzer $(FUZZDIR)/library-corpus tests/painter/libraries fuzz/regressions $(FUZZ_RUN) -max_len=16384
	fuzz/run_fuzzer.sh $(FUZZDIR)/bin/picture_fuzzer $(FUZZDIR)/picture-corpus $(FUZZ_RUN) -max_len=16384

fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=60

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZDIR)
