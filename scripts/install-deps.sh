#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Vantorel needs.
# Idempotent: returns at once when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang-format
    qt6-base-dev qt6-svg-dev qt6-charts-dev qt6-webengine-dev qt6-image-formats-plugins libgl-dev libqt6sql6-sqlite libsqlite3-dev sqlite3
    libqt6sql6-psql libpq-dev postgresql openssl
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libjpeg62-turbo-dev libpng-dev libwebp-dev
    libcurl4-openssl-dev libcpp-httplib-dev libxlsxwriter-dev zlib1g-dev libexpected-dev
    libgtest-dev libbenchmark-dev python3-xlrd python3-openpyxl python3-html5lib
    xvfb xauth x11-utils imagemagick xdotool fonts-dejavu-core
    chromium poppler-utils
    clang-14 libfuzzer-14-dev libclang-rt-14-dev libgumbo-dev
    qtkeychain-qt6-dev dbus dbus-daemon dunst python3-aiosmtpd openssl at-spi2-core python3-pyatspi
    tinyproxy librsvg2-bin help2man man-db desktop-file-utils appstream dpkg-dev lintian systemd
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
