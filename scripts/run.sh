#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh default chyslovyr
exec build/default/src/app/chyslovyr "$@"
