#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with MinGW, from Debian's own qt6-base source of the version the
# machine's Qt has (its tools serve as the host Qt), and installs it under
# ~/.cache/ayurtest/qt-mingw-<key>/. The key covers everything that changes the result: the
# source package, the patches applied, the configure options, the toolchain and the compiler.
# A second run with the same key reuses the install and prints its folder at once.
#
# Only Core, Gui, Widgets and the windows platform plugin are built: shared, release, with the
# bundled zlib, pcre2, harfbuzz, freetype, libpng and double-conversion. About an hour on two
# cores; the build tree is removed afterwards, the install is about 80 MB.
#
# The tools it needs (MinGW-w64, ninja, Debian's Qt) are installed by `make windows`.
#
# Usage: packaging/windows/build-cross-qt.sh            builds if needed; prints the folder last
#        packaging/windows/build-cross-qt.sh --cached   prints the folder if it is built, else
#                                                       fails at once without building
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/ayurtest
TOOLCHAIN=$HERE/mingw-w64-x86_64.cmake

# Debian's patches for security faults found after the release; the others are about Debian's
# own build and are not wanted here.
DEBIAN_PATCHES=(cve-2023-24607.patch cve-2023-32762.diff cve-2023-32763.diff cve-2023-33285.diff)
OWN_PATCHES=("$HERE"/qt-*.patch)
CONFIGURE_OPTIONS=(
  -xplatform win32-g++ -qt-host-path /usr
  -release -shared -opensource -confirm-license -nomake tests -nomake examples
  -no-opengl -no-dbus
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -no-libjpeg -qt-doubleconversion
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-testlib
  -no-feature-concurrent -no-feature-xml -no-feature-tabletevent -no-feature-vulkan
)

CMAKE_OPTIONS=(
  -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN"
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DFEATURE_direct2d=OFF
)

VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || VERSION=
COMPILER=$(x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n1) || COMPILER=
if [ -z "$VERSION" ] || [ -z "$COMPILER" ]; then
  [ "${1:-}" = --cached ] && exit 1
  echo "build-cross-qt.sh: qt6-base-dev and g++-mingw-w64-x86-64-posix are needed (make windows installs them)" >&2
  exit 1
fi
KEY=$({
  echo "qt6-base $VERSION"
  echo "$COMPILER"
  printf '%s\n' "${DEBIAN_PATCHES[@]}"
  cat "${OWN_PATCHES[@]}"
  printf '%s\n' "${CONFIGURE_OPTIONS[@]}" "${CMAKE_OPTIONS[@]##*/}"
  cat "$TOOLCHAIN"
} | sha256sum | cut -c1-16)
PREFIX=$CACHE/qt-mingw-$KEY
if [ -e "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi
[ "${1:-}" = --cached ] && exit 1

# The source, through a private deb-src list pointing at the machine's own archive: the
# system's apt lists stay as they are.
SOURCES=$CACHE/qt-src
mkdir -p "$SOURCES/lists/partial"
sources_file=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1 || true)
if [ -n "$sources_file" ]; then
  sed 's/^Types: deb$/Types: deb-src/' "$sources_file" >"$SOURCES/deb-src.sources"
  list=$SOURCES/deb-src.sources
else
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$SOURCES/deb-src.list"
  list=$SOURCES/deb-src.list
fi
APT=(-o "Dir::Etc::sourcelist=$list" -o Dir::Etc::sourceparts=- -o "Dir::State::Lists=$SOURCES/lists")
upstream=${VERSION%-*}
if [ ! -f "$SOURCES/qt6-base_${VERSION}.dsc" ]; then
  echo "Fetching Debian's qt6-base $VERSION source" >&2
  apt-get "${APT[@]}" update -qq
  (cd "$SOURCES" && apt-get "${APT[@]}" source --download-only "qt6-base=$VERSION")
fi

WORK=$CACHE/qt-mingw-build
rm -rf "$WORK"
mkdir -p "$WORK"
trap 'rm -rf "$WORK"' EXIT
tar -C "$WORK" -xf "$SOURCES/qt6-base_${upstream}.orig.tar.xz"
tar -C "$WORK" -xf "$SOURCES/qt6-base_${VERSION}.debian.tar.xz" debian/patches
SRC=$(ls -d "$WORK"/qtbase-everywhere-src-*)
for patch in "${DEBIAN_PATCHES[@]}"; do
  patch -d "$SRC" -p1 --quiet <"$WORK/debian/patches/$patch"
done
for patch in "${OWN_PATCHES[@]}"; do
  patch -d "$SRC" -p1 --quiet <"$patch"
done

mkdir -p "$WORK/build"
cd "$WORK/build"
echo "Configuring Qt $upstream for Windows into $PREFIX" >&2
"$SRC/configure" -prefix "$PREFIX" "${CONFIGURE_OPTIONS[@]}" -- "${CMAKE_OPTIONS[@]}" \
  >configure.log 2>&1 ||
  { tail -n 40 configure.log >&2; exit 1; }
echo "Building (about an hour on two cores)" >&2
nice -n 10 cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -n 40 build.log >&2; exit 1; }
cmake --install . >install.log 2>&1 || { tail -n 40 install.log >&2; exit 1; }
touch "$PREFIX/.complete"
echo "$PREFIX"
