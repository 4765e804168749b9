#!/usr/bin/env bash
# Corvalle Lyrabel — installs what is missing, builds into build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source tools/steps.sh
trap 'report_failed_step $?' EXIT
source tools/packages.sh
step "installing the packages the build needs"
ensure_packages "${BUILD_PACKAGES[@]}"
step "configuring the build (cmake)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
step "building"
cmake --build build -j"$(nproc)" --target corvalle-lyrabel
trap - EXIT
exec build/corvalle-lyrabel "$@"
