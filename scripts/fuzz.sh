#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one target for a while, starting from its checked-in corpus. New
# inputs go to a scratch folder, not into the repository: copy the ones worth
# keeping into fuzz/corpus/<target>/ by hand. The targets are the files
# fuzz/<target>_fuzz.cpp.
# Usage: scripts/fuzz.sh <target> [seconds]   (default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
for source in fuzz/*_fuzz.cpp; do
    name=${source#fuzz/}
    targets+=("${name%_fuzz.cpp}")
done
usage="usage: $0 <$(IFS='|'; echo "${targets[*]}")> [seconds]"
target=${1:-}
seconds=${2:-300}
known=false
for name in "${targets[@]}"; do
    [ "$name" = "$target" ] && known=true
done
if ! $known; then
    echo "$usage" >&2
    exit 2
fi
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: the time is a whole number of seconds, not '$seconds'" >&2
    echo "$usage" >&2
    exit 2
fi
scripts/build.sh fuzz
scratch=build/fuzz/corpus/$target
mkdir -p "$scratch"
echo "new inputs: $scratch" >&2
exec "build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    "$scratch" "fuzz/corpus/$target"
