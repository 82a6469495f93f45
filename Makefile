# Front door: `make run` and `make test` set up a fresh Debian machine, build and go.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Everything the build, the tests, the real-window checks and the benchmarks need from Debian.
PACKAGES := cmake make g++ pkg-config libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev \
            fonts-liberation2 fonts-dejavu-core xvfb xauth xdotool x11-utils x11-xkb-utils openbox \
            wmctrl time qt6-gtk-platformtheme \
            orca speech-dispatcher-espeak-ng at-spi2-core dbus libglib2.0-bin dconf-cli \
            qt6-wayland weston xsettingsd qt6-base-private-dev xserver-xephyr x11-xserver-utils \
            qt6ct imagemagick sway libwayland-dev libxkbcommon-dev libxkbcommon-x11-dev
# Only `make package` needs these.
PACKAGE_TOOLS := dpkg-dev file
# Only `make bench` needs this: it counts the instructions of start-up.
BENCH_TOOLS := valgrind
# `make windows` cross-builds Qt from Debian's source with MinGW-w64, then the program, and
# packs it with NSIS; its check runs the result under Wine and compares screenshots.
WINDOWS_TOOLS := g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build xz-utils patch dpkg-dev \
                 nsis
WINDOWS_TEST_TOOLS := wine wine64
WINDOWS_DIR := build-windows
# The package check in `make test` builds the .deb as well, then runs lintian on it; appstreamcli
# validates the AppStream description.
PACKAGES += lintian appstream $(PACKAGE_TOOLS)
# The web edition (`make web`): emscripten builds the engine for the page, fonttools and woff2
# cut the fonts; its checks drive Debian's Chromium and Firefox ESR with npm's puppeteer-core.
WEB_TOOLS := emscripten python3 python3-fonttools woff2 fonts-liberation2 chromium firefox-esr
PACKAGES += $(WEB_TOOLS)
WEB_DIR := build-web

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Installs those of the given packages that are missing; nothing when all are there.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

# The sanitizer run: any report from our code fails the test that caused it.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers.supp

.PHONY: all deps build run test test-debian13 test-debian12 sanitize bench package clean \
        windows windows-deps test-windows web run-web web-checks-deps deps-npm bench-web \
        web-screenshots

all: build

deps:
	$(call install_missing,$(PACKAGES))

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/ayurtest

# The whole suite on the plain build, then again on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Both halves run whatever the first gives; the end says which failed,
# and names the tests that failed in each.
# Where `make windows` has built the cross Qt, the plain half checks the Windows build too; its
# tools are installed first.
test: build web-checks-deps
	@if packaging/windows/build-cross-qt.sh --cached >/dev/null 2>&1; then \
	  $(MAKE) --no-print-directory windows-deps; fi
	@plain=passed; sanitized=passed; \
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) || plain=FAILED; \
	$(MAKE) --no-print-directory sanitize || sanitized=FAILED; \
	echo "make test: plain build $$plain, sanitizer build $$sanitized"; \
	for half in "$$plain $(BUILD_DIR)" "$$sanitized $(SANITIZE_DIR)"; do \
	  set -- $$half; failed=$$2/Testing/Temporary/LastTestsFailed.log; \
	  if [ $$1 = FAILED ] && [ -s $$failed ]; then echo "Failed in $$2:"; sed 's/^/  /' $$failed; fi; \
	done; \
	[ $$plain = passed ] && [ $$sanitized = passed ]

# The same `make test` inside a fresh, minimal Debian 13 or 12, as a newcomer without a locale
# runs it there; the release's root is made once and cached in ~/.cache/ayurtest.
test-debian13:
	tests/debian/run trixie

test-debian12:
	tests/debian/run bookworm

# The program for Windows: build-windows/ayurtest-win64.zip and ayurtest-setup.exe. The first
# run cross-builds Qt (about an hour on two cores, cached in ~/.cache/ayurtest); later ones
# take seconds.
windows: windows-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS) --target export_icons
	packaging/windows/make-windows.sh $(BUILD_DIR)/ui/export_icons $(WINDOWS_DIR)

windows-deps: deps
	$(call install_missing,$(WINDOWS_TOOLS) $(WINDOWS_TEST_TOOLS))

# The Windows build under Wine, beside this machine's build: the same check `make test` runs.
test-windows: windows build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -R '^windows_'

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAYURTEST_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

bench: build bench-web
	$(call install_missing,$(BENCH_TOOLS))
	bench/startup $(BUILD_DIR)
	./$(BUILD_DIR)/bench/answer_bench

package: build
	$(call install_missing,$(PACKAGE_TOOLS))
	cd $(BUILD_DIR) && cpack
	@ls -1 $(BUILD_DIR)/*.deb

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WINDOWS_DIR)

# The web edition: $(WEB_DIR)/site/, a static folder for any web server, and
# $(WEB_DIR)/ayurtest-web.zip of it.
web:
	$(call install_missing,$(WEB_TOOLS))
	web/build.sh $(WEB_DIR)

# Serves the web edition on this machine only, at a free port.
run-web: web
	@exec python3 -u web/serve.py $(WEB_DIR)/site | \
	  sed -u 's|^Serving HTTP on \([0-9.]*\) port \([0-9]*\).*|Open http://\1:\2/ (Ctrl+C stops the server)|'

# The web checks' npm packages, exactly as the lockfile pins them; Node's own npm where the
# system has one (Debian's npm would replace a Node installed from elsewhere).
web-checks-deps:
	@command -v npm >/dev/null || $(MAKE) --no-print-directory deps-npm
	@[ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] || \
	  (cd tests/web && npm ci --no-audit --no-fund)

deps-npm:
	$(call install_missing,npm)

# The web edition's figures: each file's size raw and compressed against the 150 KB budget, and
# the time from a key press to the next statement painted, from Chromium's trace.
bench-web: web web-checks-deps
	node tests/web/bench.mjs $(WEB_DIR)/site

# Screenshots of the web edition at desktop and phone sizes, light and dark, in $(WEB_DIR)/screenshots.
web-screenshots: web web-checks-deps
	node tests/web/screenshots.mjs $(WEB_DIR)/site $(WEB_DIR)/screenshots
