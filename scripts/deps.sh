#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run need, when missing.
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
      libgl1-mesa-dev libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation qt6-translations-l10n xvfb x11-utils xdotool desktop-file-utils
      file lintian appstream  # the Debian package: cpack's library scan needs file; its
                              # test, lintian; the software centres' entry, appstreamcli
      gettext hunspell hunspell-oc hunspell-es hunspell-en-us)  # the translations and their checks
PKGS+=("$@")
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
