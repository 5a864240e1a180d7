# shellcheck shell=bash
# Sourced by run-tests.sh and start-demo.sh: installs the Debian packages the
# build and the tests need, when any of them is missing.

ENSURE_PACKAGES=(
  cmake g++ make
  googletest libgtest-dev libgmock-dev
  mingw-w64 g++-mingw-w64-x86-64 g++-mingw-w64-i686
  wine wine64
  xvfb x11-utils xdotool imagemagick
  fonts-nanum fonts-liberation
  python3-pil
  locales
)

# ensure_packages: apt-get installs what dpkg does not list as installed
# (apt-get update only then). Uses sudo when not run as root. Returns
# non-zero when the installation failed.
ensure_packages() {
  local missing=() package status
  for package in "${ENSURE_PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
    [[ $status == "install ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0

  local -a sudo=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "missing packages (${missing[*]}) and no sudo to install them" >&2; return 1; }
    sudo=(sudo)
  fi
  echo "installing: ${missing[*]}" >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null >&2 || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null >&2
}

# ensure_comma_locale: a locale whose decimal separator is a comma, so the unit
# tests can prove the check result is read with a point whatever the locale.
ensure_comma_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  local -a sudo=()
  ((EUID != 0)) && sudo=(sudo)
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
}

# wine64_path: Debian installs the 64-bit loader inside Wine's library folder.
wine64_path() {
  local candidate
  for candidate in /usr/lib/wine/wine64 $(dpkg -L wine64 2>/dev/null | grep -E '/wine64$'); do
    [[ -x $candidate && ! -d $candidate ]] && { echo "$candidate"; return 0; }
  done
  command -v wine64
}
