#!/usr/bin/env bash
# The Debian package made by cpack: named by version and architecture, it
# holds the programs, their data, their gzipped manual pages, the copyright
# file and the changelog under /usr; its dependencies are computed from the
# programs and its maintainer is the build's LUACH_MAINTAINER.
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
for file in bin/almanac bin/almanac-heb bin/converter bin/converter-heb bin/luach-pdf bin/luach-wall \
            share/luach/lu1 share/luach/LU2 share/luach/lupar share/luach/luset share/luach/HLU share/luach/TARINST \
            share/luach/HTARINST \
            share/man/man1/almanac.1.gz share/man/man1/almanac-heb.1.gz share/man/man1/converter.1.gz \
            share/man/man1/converter-heb.1.gz share/man/man1/luach-pdf.1.gz share/man/man1/luach-wall.1.gz \
            share/doc/luach/README.md share/doc/luach/copyright share/doc/luach/changelog.gz; do
  check "$contents" " ./usr/$file"
done
depends=$(dpkg-deb -f "$package" Depends)
check "$depends" "libc6"
check "$depends" "libcairo2"
check "$depends" "fonts-dejavu-core"
check "$depends" "fonts-noto-core"
check "$depends" "libpango"
check "$depends" "tzdata"
check "$(dpkg-deb -f "$package" Description)" "Jewish calendar"
maintainer=$(sed -n 's/^LUACH_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] && [ "$(dpkg-deb -f "$package" Maintainer)" = "$maintainer" ] ||
  fault "Maintainer is \"$(dpkg-deb -f "$package" Maintainer)\", not LUACH_MAINTAINER \"$maintainer\""
finish
