#!/usr/bin/env bash
# Installs the Debian packages the whole project builds and tests with.
# Idempotent: asks dpkg first and touches apt only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build clang lld clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libenet-dev libprotobuf-dev protobuf-compiler zlib1g-dev
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev
  libbox2d-dev libfixmath-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fontconfig fonts-wqy-microhei
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
