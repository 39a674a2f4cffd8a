# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build or run tests: how many jobs they run at
# once, JOBS from the environment (JOBS=4 scripts/test.sh), else one a core.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "$0: JOBS must be a whole number of jobs, 1 or more, not '$jobs'" >&2
    exit 2
fi
