#!/bin/sh
# Installs the generator's pinned packages into a temporary copy of
# tools/cities, runs it and wants the committed places/city_table.h byte for
# byte. Skipped (77) without node and npm, or when the packages cannot be had.
set -eu
source_dir=$1
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || { echo "node or npm missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cp "$source_dir/tools/cities/package.json" "$source_dir/tools/cities/package-lock.json" \
   "$source_dir/tools/cities/generate.js" "$source_dir/tools/cities/community_cities.json" "$work/"
if ! (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund >npm.log 2>&1); then
    cat "$work/npm.log"; echo "npm ci failed: packages not available"; exit 77
fi
node "$work/generate.js" "$work/city_table.h"
cmp "$work/city_table.h" "$source_dir/places/city_table.h"
