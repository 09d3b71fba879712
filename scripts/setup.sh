#!/usr/bin/env bash
# Installs what the build needs (when missing), then configures and builds everything.
# Sourced by run.sh and test.sh, which then go on in the repository root; safe to run again.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev fonts-dejavu-core fonts-liberation2   # load planner (Liberation Sans stands in for MS Sans Serif)
  libgtest-dev libbenchmark-dev           # tests and benchmarks
  clang libclang-rt-14-dev                # the INI fuzz target (libFuzzer, ASan, UBSan)
  g++-mingw-w64-i686 binutils-mingw-w64-i686   # panel gauge modules
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64   # the Windows load planner, tested under Wine
  gcc-multilib g++-multilib qemu-user     # the 32-bit module loader the gauge tests use
  libunicorn-dev                          # gaugebench: the gauge modules' code emulated on any host
  libpng-dev libfreetype-dev libfontconfig-dev   # gaugebench's pictures and their text, without a GUI library
  xvfb x11-apps x11-utils xdotool imagemagick   # virtual displays and screenshots: the run command, the Windows GUI tests
  desktop-file-utils appstream dpkg-dev lintian man-db bsdextrautils   # desktop entry, AppStream data, Debian package
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # A fresh machine may be installing updates of its own: wait for the package database rather than fail.
  apt=(apt-get -o DPkg::Lock::Timeout=600)
  "${sudo_cmd[@]}" "${apt[@]}" update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" "${apt[@]}" install -y -q "${missing[@]}"
fi

cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default
