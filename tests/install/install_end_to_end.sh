#!/usr/bin/env bash
# The programs installed into a scratch prefix and started in an empty
# folder with piped keys: the texts come from the installed data folder, the
# stored locations are copied once into the per-user folder and kept there,
# printed pages land in the current folder, and a moved install still works.
set -u
build=$1
. "$(dirname "$0")/../lib/end_to_end.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
mkdir "$work/here" "$work/home"
cd "$work/here"
export HOME=$work/home XDG_DATA_HOME=$work/data-home LANG=C.UTF-8
unset LC_ALL LC_CTYPE

for program in almanac almanac-heb converter converter-heb luach-pdf luach-wall; do
  [ -x "$prefix/bin/$program" ] || fault "$program not installed"
done
for file in lu1 LU2 lupar luset HLU TARINST HTARINST; do
  [ -f "$prefix/share/luach/$file" ] || fault "$file not installed"
done
for file in README.md copyright changelog.gz; do
  [ -f "$prefix/share/doc/luach/$file" ] || fault "$file not installed"
done
grep -q "^License: Expat$" "$prefix/share/doc/luach/copyright" || fault "the copyright file names no licence"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zcat "$prefix/share/doc/luach/changelog.gz" | head -1 | grep -qF "luach ($version) " ||
  fault "the changelog does not start with version $version"

# Each installed program has its gzipped manual page, which renders without warnings.
for program in "$prefix"/bin/*; do
  page=$prefix/share/man/man1/$(basename "$program").1.gz
  [ -f "$page" ] || { fault "no manual page for $(basename "$program")"; continue; }
  gzip -t "$page" || fault "$page: not gzipped"
  warnings=$(zcat "$page" | groff -ww -man -z 2>&1) && [ -z "$warnings" ] || fault "$page: $warnings"
  if command -v lexgrog >/dev/null; then lexgrog "$page" >/dev/null || fault "$page: no NAME line lexgrog can read"; fi
  zcat "$page" | grep -q '@' && fault "$page: a placeholder left unfilled"
done
for file in "$prefix"/share/doc/luach/copyright "$prefix"/share/lintian/overrides/*; do
  [ -f "$file" ] && grep -qE '@[A-Z_]+@' "$file" && fault "$file: a placeholder left unfilled"
done

# The read-only texts, from the installed folder.
out=$(printf 'y   xC2024\r4\r23\ry2' | "$prefix/bin/converter"); status=$?
[ $status -eq 0 ] || fault "converter: exit status $status"
check "$out" "HOW TO USE THE DATE CONVERTER"
check "$out" "Corresponds to = NISAN 15  5784   Tuesday"
out=$(printf 'F   nT2024\r4\r23\rF2' | "$prefix/bin/converter-heb"); status=$?
[ $status -eq 0 ] || fault "converter-heb: exit status $status"
check "$out" "םיכיראתה ריממב םישמתשמ ךיא"
out=$(printf '   5785\rF 22 ' | "$prefix/bin/almanac-heb"); status=$?
[ $status -eq 0 ] || fault "almanac-heb: exit status $status"
check "$out" "לארשי ץראל ירבעה הנשה חול"
[ "$(grep -c $'\f' PRN.TXT)" -eq 12 ] || fault "almanac-heb: PRN.TXT in the current folder lacks its 12 pages"
# Its PDF, made by the installed luach-pdf, named by the civil year.
[ -s luach-heb-2024.pdf ] || fault "almanac-heb: no luach-heb-2024.pdf in the current folder"
rm -f PRN.TXT luach-heb-2024.pdf

# The stored locations: copied on first use, a new entry kept across runs.
kept=$XDG_DATA_HOME/luach/lupar
out=$(printf ' 2024\ryN122\r1 ' | "$prefix/bin/almanac"); status=$?
[ $status -eq 0 ] || fault "almanac: exit status $status"
check "$out" " 2   New York         NOAA table         40.7 N.        -6"
cmp -s "$kept" "$prefix/share/luach/lupar" || fault "lupar not copied to $kept"
cmp -s "$XDG_DATA_HOME/luach/luset" "$prefix/share/luach/luset" || fault "luset not copied beside $kept"
[ "$(stat -c %a "$XDG_DATA_HOME/luach")" = 700 ] || fault "the per-user folder is not private"
[ "$(grep -c $'\f' PRN.TXT)" -eq 12 ] || fault "almanac: PRN.TXT in the current folder lacks its 12 pages"
# A new entry takes the machine's zone, here the one TZ names.
out=$(printf ' 2024\ryN124\r2Testville\ryTester\ry40\r600\r1 ' | TZ=America/Chicago "$prefix/bin/almanac"); status=$?
[ $status -eq 0 ] || fault "almanac, new entry: exit status $status"
if [ -f /usr/share/zoneinfo/America/Chicago ]; then
  grep -qa '^4 America/Chicago 18 7.085deg "Testville","Tester",40,-57' "$XDG_DATA_HOME/luach/luset" ||
    fault "the new entry's zone is not kept in luset"
fi
out=$(printf ' 2024\ryN124\r1 ' | "$prefix/bin/almanac"); status=$?
[ $status -eq 0 ] || fault "almanac, stored entry: exit status $status"
# The 6:00 typed for September 23 was Chicago's summer time: 5:00 standard
# (without the tz database, standard time as typed).
if [ -f /usr/share/zoneinfo/America/Chicago ]; then
  check "$out" " 4   Testville        Tester             40.0 N.       -57"
else
  check "$out" " 4   Testville        Tester             40.0 N.         3"
fi
grep -q '^"Chicago"' "$prefix/share/luach/lupar" || fault "the installed lupar was changed"
[ "$(ls -A | tr '\n' ' ')" = "PRN.TXT luach-2024-2.pdf luach-2024-3.pdf luach-2024.pdf " ] ||
  fault "other files than the printouts in the current folder: $(ls -A)"
# Beside them only the lock file that stores take.
[ "$(LC_ALL=C ls -A "$XDG_DATA_HOME/luach" | tr '\n' ' ')" = ".lupar.lock lupar luset " ] ||
  fault "files left in the per-user folder: $(ls -A "$XDG_DATA_HOME/luach")"

# A lupar of the current folder is used there, the per-user one untouched.
cp "$prefix/share/luach/lupar" .
out=$(printf ' 2024\ryN124\r1 ' | "$prefix/bin/almanac")
check "$out" " 4   Chicago          NOAA table         41.9 N.       -12"

# Without XDG_DATA_HOME, under HOME; a relative XDG_DATA_HOME counts as unset.
rm lupar
for xdg in unset relative/data; do
  rm -rf "$HOME/.local"
  if [ $xdg = unset ]; then unset XDG_DATA_HOME; else export XDG_DATA_HOME=$xdg; fi
  printf ' 2024\ryN124\r1 ' | "$prefix/bin/almanac" >/dev/null || fault "almanac with XDG_DATA_HOME $xdg failed"
  [ -f "$HOME/.local/share/luach/lupar" ] || fault "XDG_DATA_HOME $xdg: lupar not kept under HOME"
done
[ -e relative ] && fault "a relative XDG_DATA_HOME was used"
"$prefix/bin/almanac" --help | grep -qF "$HOME/.local/share/luach" || fault "--help does not say where lupar is kept"
"$prefix/bin/almanac" --help | grep -qF "$prefix/share/luach" || fault "--help does not name the installed data folder"

# A per-user folder that cannot be used (a file stands in its place): the
# installed lupar is read, with a line saying why; a new entry cannot be
# stored, and the message says where and why and gives the line to add by
# hand, but the calendar is printed with it (a key after the message).
mkdir "$work/elsewhere" && cd "$work/elsewhere"
echo "a file" >"$work/not-a-folder"
out=$(printf ' 2024\ryN124\r2Testville\ryTester\ry40\r600\r1  ' |
      XDG_DATA_HOME=$work/not-a-folder "$prefix/bin/almanac" 2>&1); status=$?
[ $status -eq 0 ] || fault "almanac, per-user folder a file: exit status $status"
flat=$(tr -d '\n' <<<"$out")  # long lines run on to the next row
check "$flat" "The installed lupar is used read-only ($work/not-a-folder/luach: Not a directory)"
check "$out" " 4   Chicago          NOAA table         41.9 N.       -12"
check "$flat" "The new location could not be stored ($work/not-a-folder/luach/lupar: Not a directory)."
check "$out" "It is used for this calendar. To keep it, make this line 4 of lupar:"
check "$out" '"Testville","Tester",40,3'
[ "$(grep -c "Times computed for Testville only!      data entered by Tester" PRN.TXT)" -eq 12 ] ||
  fault "the calendar was not printed with the new entry"
grep -q '^"Chicago"' "$prefix/share/luach/lupar" || fault "the installed lupar was changed"
cd "$work/here"

# A moved install finds its data beside it.
mv "$prefix" "$work/moved"
out=$(printf 'y   xC2024\r4\r23\ry2' | "$work/moved/bin/converter"); status=$?
[ $status -eq 0 ] || fault "moved converter: exit status $status"
check "$out" "HOW TO USE THE DATE CONVERTER"
finish
