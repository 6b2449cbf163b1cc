#!/usr/bin/env bash
# The man page and the bash completion of tarvex-cli against the program's own
# help: every command and option the help names is in both, and neither names
# one that the help does not. A command is one word, or two for the commands of
# a group ("catalogue build"); $command is split into them where it is run.
#   CliDocsTest.sh TARVEX_CLI PACKAGING_SOURCE_FOLDER
set -euo pipefail
cli=$(realpath "$1")
packaging=$2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# same_set WHAT EXPECTED ACTUAL: the two newline-separated lists hold the same lines.
same_set() {
  local expected actual
  expected=$(sort -u <<<"$2")
  actual=$(sort -u <<<"$3")
  [[ $expected == "$actual" ]] || fail "$1: expected [$(echo $expected)], got [$(echo $actual)]"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the help says.
help=$("$cli" --help)
commands=$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\( [a-z][a-z-]*\)\{0,1\}\)\( .*\)*$/\1/p' <<<"$help")
[[ -n $commands ]] || fail "no commands found in the help"
declare -A usage unit_checked
all_help=$help
while IFS= read -r command; do
  # shellcheck disable=SC2086
  command_help=$("$cli" $command --help)
  usage[$command]=$(sed -n '1s/^Usage: //p' <<<"$command_help")
  [[ -n ${usage[$command]} ]] || fail "$command --help has no usage line"
  all_help+=$'\n'$command_help
done <<<"$commands"
help_options=$(grep -o -- '--[a-z][a-z-]*' <<<"$all_help" | sort -u)
# The options in a command's usage line: "[--json]", "[--flow-unit U]".
options_of() { grep -o -- '\[--[a-z][a-z-]*' <<<"${usage[$1]}" | tr -d '[' || true; }

# The man page, with the font changes and escaped hyphens taken out.
man=$(sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$packaging/tarvex-cli.1")
section() { awk -v name="$1" '/^\.SH / { on = ($0 == ".SH " name); next } on' <<<"$man"; }
synopsis=$(section SYNOPSIS)
while IFS= read -r command; do
  grep -qxF -- "${usage[$command]}" <<<"$synopsis" || fail "man SYNOPSIS lacks '${usage[$command]}'"
done <<<"$commands"
same_set "man SYNOPSIS commands" "$commands" \
  "$(sed -n 's/^tarvex-cli \([a-z][a-z-]*\( [a-z][a-z-]*\)\{0,1\}\)\( .*\)*$/\1/p' <<<"$synopsis")"
same_set "man COMMANDS" "$commands" "$(section COMMANDS | awk 'item { print ($2 ~ /^[a-z][a-z-]*$/ ? $1 " " $2 : $1) } { item = ($0 == ".TP") }')"
same_set "man OPTIONS" "$help_options" \
  "$(section OPTIONS | awk 'item { print } { item = ($0 == ".TP") }' | grep -o -- '--[a-z][a-z-]*')"

# The completion, asked as bash asks it.
# shellcheck source=/dev/null
source "$packaging/tarvex-cli.bash-completion"
complete_line() {
  COMP_WORDS=(tarvex-cli "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _tarvex_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}"
}
same_set "completion of commands" "$(cut -d' ' -f1 <<<"$commands")" "$(complete_line '')"
for group in $(awk 'NF == 2 { print $1 }' <<<"$commands" | sort -u); do
  same_set "completion of the $group commands" "$(awk -v group="$group" '$1 == group { print $2 }' <<<"$commands")" \
    "$(complete_line "$group" '')"
done
same_set "completion of top-level options" $'--help\n--version' "$(complete_line -)"
grep -q -- '--version' <<<"$help" || fail "the help does not name --version"
while IFS= read -r command; do
  # shellcheck disable=SC2086
  same_set "completion of $command options" "$(options_of "$command"; echo --help)" "$(complete_line $command -)"
  # Options that take a unit, once each: the labels and identifiers that the
  # program's error for an unknown unit lists as valid.
  for option in $(grep -o -- '\[--[a-z-]* U\]' <<<"${usage[$command]}" | tr -d '[]' | grep -o -- '--[a-z-]*'); do
    [[ -z ${unit_checked[$option]:-} ]] || continue
    unit_checked[$option]=1
    # shellcheck disable=SC2086
    valid=$({ "$cli" $command "$option" '?' 2>&1 >/dev/null || true; } | sed -n 's/.*; valid: //p' | sed 's/, /\n/g' |
            sed 's/^\(.*\) (\(.*\))$/\1\n\2/' | sort -u)
    [[ -n $valid ]] || fail "no list of valid units for $command $option"
    # shellcheck disable=SC2086
    same_set "completion of $command $option" "$valid" "$(complete_line $command "$option" '' | while read -r q; do eval "printf '%s\n' $q"; done)"
  done
done <<<"$commands"
same_set "completion of unit kinds" "$("$cli" units | sed -n 's/^\(ut[A-Za-z0-9]*\) .*/\1/p')" "$(complete_line units '')"

# Catalogue and schedule files in any letter case, and folders; models of the
# catalogue given, quoted when they hold a blank.
mkdir "$work/sub"
touch "$work/a.tfn" "$work/B.TFN" "$work/notes.txt" "$work/plan.csv"
printf '%s\n' '[Catalog]' 'Maker=Test' '[BX-315]' 'Qa=1,2' '[BX 500 Quiet]' 'Qa=1,2' '[CX-1]' 'Qa=1,2' >"$work/a.tfn"
cd "$work"
same_set "completion of a catalogue" $'a.tfn\nB.TFN\nsub' "$(complete_line find '')"
same_set "completion of more catalogues" $'a.tfn\nB.TFN\nsub' "$(complete_line check a.tfn '')"
same_set "completion of a schedule" $'plan.csv\nsub' "$(complete_line batch a.tfn '')"
same_set "completion of a model" $'BX-315\nBX\\ 500\\ Quiet' "$(complete_line select --json a.tfn BX)"
same_set "no completion of a flow" "" "$(complete_line find a.tfn '')"

exit $((failures > 0))
