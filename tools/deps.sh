#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, and the two
# locales the UI languages use (desktop-file-utils and libglib2.0-bin let the
# tests validate and launch the autostart entry).  Does nothing that is
# already done.
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
PACKAGES=(build-essential cmake pkg-config gettext
  libwxgtk3.2-dev libwxsqlite3-3.2-dev libsqlcipher-dev libssl-dev
  libgtest-dev googletest
  xvfb xauth openbox x11-utils imagemagick fonts-wqy-microhei locales
  desktop-file-utils libglib2.0-bin)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
for loc in zh_CN.UTF-8 en_US.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc%.UTF-8}.utf8$"; then
    $SUDO sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${loc} UTF-8" /etc/locale.gen || echo "${loc} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    need_gen=1
  fi
done
if [ "${need_gen:-0}" = 1 ]; then
  $SUDO locale-gen >/dev/null
fi
