# Sourced by tools/run and tools/test: makes sure the Debian packages a step
# needs (listed in tools/packages) are present. As root the missing ones are
# installed with apt-get; otherwise the one command that installs them is
# printed and the script stops with status 1.

# ensure_packages NEED...: the packages of the lines whose first word is one of NEED.
ensure_packages() {
  local list need package probe wanted missing=()
  list=$(dirname "${BASH_SOURCE[0]}")/packages
  while read -r need package probe; do
    case $need in ''|'#'*) continue ;; esac
    for wanted in "$@"; do
      [ "$need" = "$wanted" ] || continue
      if [ "$probe" = - ]; then
        # Without dpkg a library cannot be checked here; the build says what it lacks.
        command -v dpkg-query >/dev/null || continue
        [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] && continue
      else
        command -v "$probe" >/dev/null && continue
      fi
      missing+=("$package")
    done
  done <"$list"
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Missing: ${missing[*]}" >&2
  if ! command -v apt-get >/dev/null; then
    echo "Install these (Debian package names) with your system's package manager, then run this again." >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing them with apt-get ..." >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update >&2 && apt-get install -y --no-install-recommends "${missing[@]}" >&2 || {
    echo "apt-get could not install: ${missing[*]}" >&2
    exit 1
  }
}
