#!/usr/bin/env bash
# Makes the Windows build of Tamsa on Debian 12: Qt's base modules cross-built for Windows
# x86-64 from Debian's own Qt source (once, into a cache outside the tree), then Tamsa against
# them, its window-free rule tests under Wine, and with CPack an NSIS installer and a portable zip
# in build-windows/.
#
#   packaging/windows/build.sh            # the installer and the zip
#   TAMSA_WINDOWS_CACHE=DIR ...           # where the Qt build is kept (~/.cache/tamsa-windows)
source "$(dirname "$0")/../../scripts/common.sh"

HERE="$ROOT/packaging/windows"
CACHE="${TAMSA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tamsa-windows}"
WIN_BUILD="${TAMSA_WINDOWS_BUILD_DIR:-$ROOT/build-windows}"
QT_PREFIX="$CACHE/qt6-mingw-static"

install_missing g++-mingw-w64-x86-64-posix wine wine64 nsis ninja-build dpkg-dev imagemagick

# Debian's source of the installed Qt. Where apt knows no source for it, a deb-src entry is made
# from the machine's own entry that serves the installed Qt (its mirror, suite, components and
# signing key, in sources.list.d/*.sources or sources.list), so a local mirror or cache serves.
source_entry() {
  local uri suite
  # "500 http://mirror/debian bookworm/main amd64 Packages" under the installed version.
  read -r uri suite < <(apt-cache policy qt6-base-dev |
    awk '/^ \*\*\* /{mine=1; next} /^     [^ ]/{mine=0} mine && $2 ~ /:\/\// {print $2, $3; exit}')
  [ -n "$uri" ] || { echo "no archive serves the installed qt6-base-dev" >&2; return 1; }
  uri=${uri%/} suite=${suite%%/*}
  local sudo="" f entry
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # deb822 stanzas: the one with that mirror and suite, as deb-src of that suite alone.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    entry=$(awk -v uri="$uri" -v suite="$suite" '
      function flush() {
        if (deb && has_uri && has_suite) {
          print "Types: deb-src"; print "Suites: " suite
          printf "%s", kept; print ""
        }
        deb = has_uri = has_suite = 0; kept = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1; next }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == suite) has_suite = 1; next }
      tolower($1) == "uris:" { for (i = 2; i <= NF; i++) { u = $i; sub(/\/$/, "", u); if (u == uri) has_uri = 1 }
                               kept = kept "URIs: " uri "\n"; next }
      { kept = kept $0 "\n" }
      END { flush() }' "$f")
    [ -n "$entry" ] && { printf '%s\n' "$entry" | $sudo tee /etc/apt/sources.list.d/tamsa-qt-source.sources >/dev/null; return 0; }
  done
  # One-line entries: "deb [options] URI SUITE COMPONENTS" becomes the same line with deb-src.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    entry=$(awk -v uri="$uri" -v suite="$suite" '
      $1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++
                    u = $i; sub(/\/$/, "", u)
                    if (u == uri && $(i + 1) == suite) { sub(/^deb/, "deb-src"); print } }' "$f")
    [ -n "$entry" ] && { printf '%s\n' "$entry" | $sudo tee /etc/apt/sources.list.d/tamsa-qt-source.list >/dev/null; return 0; }
  done
  echo "no apt entry names $uri $suite" >&2
  return 1
}

qt_source() {
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  QT_SRC="$CACHE/src/qt6-base-${version%%-*}"
  [ -f "$QT_SRC/CMakeLists.txt" ] && return 0
  if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
    source_entry
    if [ "$(id -u)" -eq 0 ]; then apt-get update -qq; else sudo apt-get update -qq; fi
  fi
  mkdir -p "$CACHE/src"
  (cd "$CACHE/src" && apt-get source -qq "qt6-base=$version")
  local unpacked
  unpacked=$(find "$CACHE/src" -maxdepth 1 -type d -name 'qt6-base-*' ! -path "$QT_SRC" | head -n 1)
  [ "$unpacked" = "$QT_SRC" ] || [ -z "$unpacked" ] || mv "$unpacked" "$QT_SRC"
}

# A static Qt: the game is one program with nothing to deploy beside it, which Tamsa's GPL
# allows with Qt's LGPL since its whole source is public.
build_qt() {
  [ -f "$QT_PREFIX/.complete" ] && { echo "Qt for Windows: reusing $QT_PREFIX"; return 0; }
  qt_source
  local start=$SECONDS
  rm -rf "$CACHE/qt-build"
  # Debian's source has no Wintab header (tablet events off); the Windows platform plugin of this
  # Qt needs OpenGL, which it loads at run time; nothing the game does not use is built.
  cmake -S "$QT_SRC" -B "$CACHE/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$HERE/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" -DBUILD_SHARED_LIBS=OFF \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl_widgets=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_sql_sqlite=OFF -DFEATURE_testlib=ON
  cmake --build "$CACHE/qt-build" -j"$(nproc)"
  cmake --install "$CACHE/qt-build"
  cp -r "$QT_SRC/LICENSES" "$QT_PREFIX/LICENSES"
  touch "$QT_PREFIX/.complete"
  echo "Qt for Windows built in $((SECONDS - start)) s"
}

build_qt

# The program's icon, from the committed pictures of the generator.
mkdir -p "$WIN_BUILD"
convert "$ROOT"/resources/icons/tamsa-{256,128,48}.png \( "$ROOT/resources/icons/tamsa-48.png" -resize 32x32 \) \
        \( "$ROOT/resources/icons/tamsa-48.png" -resize 16x16 \) "$WIN_BUILD/tamsa.ico"

# Tamsa itself, with Qt's own toolchain file, which brings in ours. Debian's host rcc compresses
# with zstd, which this Qt cannot read: the resources are compressed with zlib instead.
cmake -S "$ROOT" -B "$WIN_BUILD" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$HERE/mingw-w64.cmake" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DCMAKE_BUILD_TYPE=Release -DTAMSA_QT_LICENSES="$QT_PREFIX/LICENSES" -DTAMSA_ICO="$WIN_BUILD/tamsa.ico" \
      -DCMAKE_AUTORCC_OPTIONS=--no-zstd
cmake --build "$WIN_BUILD" -j"$(nproc)"

# The rule tests that need no window, under Wine.
export WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$CACHE/wine}"
(cd "$WIN_BUILD" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)

(cd "$WIN_BUILD" && cpack -G "NSIS;ZIP")
ls "$WIN_BUILD"/Tamsa-*.exe "$WIN_BUILD"/Tamsa-*.zip
