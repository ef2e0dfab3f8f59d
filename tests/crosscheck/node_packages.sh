# Sourced by the end-to-end scripts that read a program's output with the
# node packages of this folder: sets `crosscheck` to the folder and installs
# the packages from the lock file when one is missing. Skips the test (exit
# 77) without node and npm, or when they cannot be installed.
crosscheck="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "node or npm not found: skipped"
  exit 77
fi
if [ ! -d "$crosscheck/node_modules/ical.js" ] || [ ! -d "$crosscheck/node_modules/@hebcal/core" ]; then
  (cd "$crosscheck" && npm ci --no-audit --no-fund --silent) || { echo "npm ci failed: skipped"; exit 77; }
fi
