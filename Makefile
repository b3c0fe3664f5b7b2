# The project's two commands:
#   make demo   a new object's page, written to out/demo/index.html, with a screenshot
#   make test   every test of the native, sanitizer and Windows builds, and the unit tests
#               of the build with the plain C++ scan block (native-portable)
# Each installs the Debian packages it needs first (scripts/install-deps demo / test): make demo
# only those of the native tools and the browser.

JOBS ?= $(shell nproc)
CTEST_FLAGS ?= --output-on-failure -j $(JOBS)

# Configures preset $(1), keeping cmake's output in build/$(1).configure.log and
# printing it when configuring fails.
define configure
	@mkdir -p build
	@cmake --preset $(1) > build/$(1).configure.log 2>&1 || { cat build/$(1).configure.log; echo "make: configuring $(1) failed (build/$(1).configure.log)"; exit 1; }
endef

.PHONY: all deps deps-demo native native-tools native-asan native-portable windows build test test-native test-native-asan test-native-portable test-windows demo dist clean

all: build

deps:
	@scripts/install-deps test

deps-demo:
	@scripts/install-deps demo

native: deps
	$(call configure,native)
	cmake --build --preset native -j $(JOBS)

# The native build without the tests, for the demo: the module, the tools and the manual.
native-tools: deps-demo
	$(call configure,native-tools)
	cmake --build --preset native-tools -j $(JOBS)

native-asan: deps
	$(call configure,native-asan)
	cmake --build --preset native-asan -j $(JOBS)

# The unit tests alone (its build preset's one target), with ORDALEN_SIMD off and the
# sanitizers on: the scanners' plain C++ block, which targets without SSE2 take.
native-portable: deps
	$(call configure,native-portable)
	cmake --build --preset native-portable -j $(JOBS)

windows: deps
	$(call configure,windows)
	cmake --build --preset windows -j $(JOBS)

build: native native-asan native-portable windows

test-native: native
	cd build/native && ctest $(CTEST_FLAGS)

test-native-asan: native-asan
	cd build/native-asan && ctest $(CTEST_FLAGS)

test-native-portable: native-portable
	cd build/native-portable && ctest $(CTEST_FLAGS) -R '^unit\.'

test-windows: windows
	cd build/windows && ctest $(CTEST_FLAGS)

test: deps
	@scripts/run-all-tests

demo: native-tools
	@scripts/demo build/native-tools

# The zip, the installer, SHA256SUMS and symbols/ in out/dist (packaging/make-dist.sh);
# make dist SIGN_PFX=file.pfx SIGN_PASSWORD_FILE=file signs the programs and the installer.
dist: windows
	SIGN_PFX='$(SIGN_PFX)' SIGN_PASSWORD_FILE='$(SIGN_PASSWORD_FILE)' cmake --build --preset windows --target dist

clean:
	rm -rf build out
