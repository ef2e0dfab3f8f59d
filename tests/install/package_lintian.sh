#!/usr/bin/env bash
# The Debian package made by cpack passes lintian without errors; its
# warnings are shown. The statically linked programs carry an override, with
# its reason, in the package itself.
set -u
build=$1
. "$(dirname "$0")/../lib/end_to_end.sh"
for tool in cpack lintian; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/luach_*.deb 2>/dev/null | head -1)
[ -n "$package" ] || { fault "no package made: $(ls "$work")"; finish; }

# Running as root draws a remark from lintian, which is not about the package.
report=$(lintian --fail-on error --display-level '>=warning' "$package" 2>&1); status=$?
report=$(grep -v '^running with root privileges' <<<"$report")
[ -n "$report" ] && echo "$report"
[ $status -eq 0 ] || fault "lintian found errors (status $status)"
grep -q '^E: ' <<<"$report" && fault "lintian errors: $(grep '^E: ' <<<"$report")"
finish
