#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine (as root).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config clang \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  libtiff-dev libxml2-dev libaravis-dev libusb-1.0-0-dev \
  locales python3 >/dev/null
# The configuration-file tests read files back under a comma-decimal locale,
# and "English" maps to an installed English locale.
for loc in de_DE.UTF-8 en_US.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc%%.*}\.utf-\?8$"; then
    $SUDO sed -i "s/^# *${loc} UTF-8/${loc} UTF-8/" /etc/locale.gen
    grep -q "^${loc} UTF-8" /etc/locale.gen || echo "${loc} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    NEED_GEN=1
  fi
done
if [ "${NEED_GEN:-0}" = 1 ]; then $SUDO locale-gen >/dev/null; fi
