#!/usr/bin/env bash
# The Debian package made by cpack: named by version and architecture, it
# holds the programs, their data and their manual pages under /usr, and its
# dependencies are computed from the programs.
set -u
build=$1
. "$(dirname "$0")/../lib/end_to_end.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$work/luach_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { fault "no $(basename "$package"): $(ls "$work")"; finish; }

contents=$(dpkg-deb -c "$package")
for file in bin/almanac bin/almanac-heb bin/converter bin/converter-heb bin/luach-pdf \
            share/luach/lu1 share/luach/LU2 share/luach/lupar share/luach/HLU share/luach/TARINST share/luach/HTARINST \
            share/man/man1/almanac.1 share/man/man1/almanac-heb.1 share/man/man1/converter.1 share/man/man1/converter-heb.1 share/man/man1/luach-pdf.1 \
            share/doc/luach/README.md; do
  check "$contents" " ./usr/$file"
done
depends=$(dpkg-deb -f "$package" Depends)
check "$depends" "libc6"
check "$depends" "libcairo2"
check "$depends" "fonts-dejavu-core"
check "$(dpkg-deb -f "$package" Description)" "Jewish calendar"
finish
