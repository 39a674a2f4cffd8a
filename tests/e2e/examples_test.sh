#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every example the README, `chyslovyr --help` and the manual page give runs
# as printed, and prints what the text shows where it shows it:
# - the README's console blocks and the manual page's EXAMPLES: each "$ "
#   line is run, and the lines after it, up to the next "$ ", are its
#   standard output; with none shown it must succeed and print to stdout;
# - the README's calls of the program in running text
#   (`LC_ALL=… chyslovyr --…`, placeholders in capitals aside) and the
#   examples at the end of --help: each succeeds;
# - the README's commands on a build folder (ctest, the test programs): each
#   succeeds on this build.
# The program is found on PATH as `chyslovyr`, with no display, in the
# C.UTF-8 locale unless the example sets its own.
# Usage: examples_test.sh <chyslovyr> <source dir> <build dir> <manual page>
set -euo pipefail
program=$(realpath "$1")
source_dir=$(realpath "$2")
build=$(realpath "$3")
man_page=$(realpath "$4")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$program" "$bin/chyslovyr"

# run <command>: runs one example as a shell would; sets out, err, status.
run() {
    local errors=$bin/stderr
    status=0
    out=$(cd "$source_dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        PATH="$bin:$PATH" LC_ALL=C.UTF-8 bash -c "set -o pipefail; $1" 2>"$errors") || status=$?
    err=$(<"$errors")
}

examples=0
# succeeds <where> <command>: the example ends with status 0, prints
# something and no error.
succeeds() {
    run "$2"
    [ "$status" -eq 0 ] || fail "$1: '$2' gave status $status: $err"
    [ -n "$out" ] || fail "$1: '$2' printed nothing"
    [ -z "$err" ] || fail "$1: '$2' wrote to stderr: $err"
    examples=$((examples + 1))
}

# sessions <where> <text>: the "$ " lines of a console transcript, each with
# the output shown under it.
sessions() {
    local where=$1 command= expected= shown=false line
    finish() {
        [ -n "$command" ] || return 0
        while [[ $expected == *$'\n' ]]; do
            expected=${expected%$'\n'}
        done
        if $shown; then
            run "$command"
            [ "$status" -lt 2 ] || fail "$where: '$command' gave status $status: $err"
            [ -z "$err" ] || fail "$where: '$command' wrote to stderr: $err"
            [ "$out" = "$expected" ] ||
                fail "$where: '$command' printed"$'\n'"$out"$'\n'"where the text shows"$'\n'"$expected"
            examples=$((examples + 1))
        else
            succeeds "$where" "$command"
        fi
    }
    while IFS= read -r line; do
        if [[ $line == '$ '* ]]; then
            finish
            command=${line#\$ }
            expected=
            shown=false
        elif [ -n "$command" ]; then
            # Blank lines count inside the output, not after it, as $(…)
            # drops them there.
            expected+=$line$'\n'
            [ -z "$line" ] || shown=true
        fi
    done <<<"$2"
    finish
}

# The README.
readme=$(<"$source_dir/README.md")
block=
fence=
while IFS= read -r line; do
    if [ -z "$fence" ] && [[ $line =~ ^\`\`\`([a-z]+)$ ]]; then
        fence=${BASH_REMATCH[1]}
        block=
    elif [ -n "$fence" ] && [ "$line" = '```' ]; then
        [ "$fence" = console ] && sessions README "$block"
        fence=
    elif [ "$fence" = console ]; then
        block+=$line$'\n'
    elif [ "$fence" = sh ]; then
        # A command on a build folder, without its comment, on this build.
        command=${line%%  #*}
        # Qt's own warnings on stderr aside.
        if [[ $command =~ ^(ctest\ --test-dir\ |QT_QPA_PLATFORM=offscreen\ )?build/default[/\ ] ]]; then
            run "${command//build\/default/$build}"
            [ "$status" -eq 0 ] || fail "README: '$command' gave status $status: $out $err"
            examples=$((examples + 1))
        fi
    fi
done <<<"$readme"
[ -z "$fence" ] || fail "the README ends inside a \`\`\`$fence block"
mapfile -t calls < <(grep -o '`[^`]*`' <<<"$readme")
for call in "${calls[@]}"; do
    call=${call//\`/}
    if [[ $call =~ ^(LC_ALL=[^\ ]+\ )?chyslovyr\ (--.*)$ && ! ${BASH_REMATCH[2]} =~ [A-Z]{3}|… ]]; then
        succeeds "README" "$call"
    fi
done

# The examples at the end of --help: "example: " and the lines under it.
run "chyslovyr --help"
[ "$status" -eq 0 ] || fail "--help gave status $status"
help=$out
listed=false
while IFS= read -r line; do
    if [[ $line == "example: "* ]]; then
        listed=true
        line=${line#example: }
    elif $listed && [[ $line == "         "* ]]; then
        line=${line#         }
    else
        listed=false
        continue
    fi
    succeeds "--help" "$line"
done <<<"$help"

# The manual page's EXAMPLES, as man shows them.
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man_page" 2>/dev/null)
section=
inside=false
while IFS= read -r line; do
    if [[ $line =~ ^[A-Z] ]]; then
        [ "$line" = EXAMPLES ] && inside=true || inside=false
    elif $inside; then
        section+=${line#       }$'\n'
    fi
done <<<"$page"
[ -n "$section" ] || fail "the manual page has no EXAMPLES"
sessions "the manual page" "$section"

echo "$examples examples run as printed"
