#!/usr/bin/env bash
# Fuzzes one target for a while, starting from its checked-in corpus. New
# inputs go to a scratch folder, not into the repository: copy the ones worth
# keeping into fuzz/corpus/<target>/ by hand.
# Usage: scripts/fuzz.sh <conversions|sections|reader|check> [seconds]   (default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-}
seconds=${2:-300}
case $target in
    conversions | sections | reader) ;;
    *)
        echo "usage: $0 <conversions|sections|reader|check> [seconds]" >&2
        exit 2
        ;;
esac
scripts/build.sh fuzz
scratch=build/fuzz/corpus/$target
mkdir -p "$scratch"
echo "new inputs: $scratch" >&2
exec "build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    "$scratch" "fuzz/corpus/$target"
