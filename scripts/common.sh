# shellcheck shell=bash
# What the scripts share. Sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs whichever packages of those purposes are missing.
install_packages() {
  local purpose package wanted=() missing=() sudo=()
  while read -r purpose package; do
    if [[ -n $purpose && " $* " == *" $purpose "* ]]; then
      wanted+=("$package")
    fi
  done <"$root/scripts/packages.txt"

  if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "This is not Debian, so nothing is installed. You need the equivalents of:" >&2
    echo "  ${wanted[*]}" >&2
    return
  fi

  for package in "${wanted[@]}"; do
    if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return
  fi

  echo "Installing ${missing[*]}" >&2
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here: install those packages as root, then try again." >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures the preset and builds those targets, or all of them.
build() {
  (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
  ) >&2
}

# run_tests PRESET [CTEST-ARGUMENT...]
run_tests() {
  (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
