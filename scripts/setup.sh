#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine (as root).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config clang lld libclang-rt-dev \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  libtiff-dev libxml2-dev libaravis-dev libusb-1.0-0-dev \
  locales python3 >/dev/null
# The locales the tests switch to (names as /etc/locale.gen writes them,
# with their character set): the configuration-file tests read files back
# under a comma-decimal locale, "English" maps to an installed English locale,
# and the configuration store must fold key case the same under a Turkish
# single-byte code page.  scripts/test.sh makes a test that lacks one fail
# instead of skip.
norm() { echo "$1" | tr 'A-Z' 'a-z' | sed 's/-//g'; }
installed=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/-//g')
NEED_GEN=0
while read -r loc charset; do
  if ! grep -qx "$(norm "$loc")" <<<"$installed"; then
    $SUDO sed -i "s/^# *${loc} ${charset}\$/${loc} ${charset}/" /etc/locale.gen
    grep -qx "${loc} ${charset}" /etc/locale.gen || echo "${loc} ${charset}" | $SUDO tee -a /etc/locale.gen >/dev/null
    NEED_GEN=1
  fi
done <<'LOCALES'
de_DE.UTF-8 UTF-8
en_US.UTF-8 UTF-8
tr_TR ISO-8859-9
LOCALES
if [ "$NEED_GEN" = 1 ]; then $SUDO locale-gen >/dev/null; fi
