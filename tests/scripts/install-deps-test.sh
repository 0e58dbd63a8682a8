#!/usr/bin/env bash
# Runs scripts/install-deps.sh with stand-ins for dpkg-query and apt-get first on the
# PATH: no root, no network. The stand-ins share a small state file of package instances,
# a line each with name and status (a name the file does not list reads as installed);
# apt-get writes down its calls.
#   usage: install-deps-test.sh PATH/TO/install-deps.sh
set -uo pipefail
script=$(realpath "$1")
# Without its own folder the stand-ins would be written over the system's own programs.
work=$(mktemp -d) && [ -d "$work" ] || { echo "install-deps-test: no temporary folder" >&2; exit 1; }
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" || exit 1

# dpkg-query -W -f=FORMAT NAME...: as dpkg-query, writes FORMAT once for every instance of
# each name (one per architecture) with nothing between, "${Status}" replaced by the
# instance's status and backslash escapes such as "\n" expanded; so a FORMAT without a
# line break runs the statuses of two architectures together. A status of "unknown-name"
# stands for a name dpkg does not know: an error, as dpkg says it.
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
state=${0%/bin/*}/state
format= rc=0
for arg in "$@"; do
  case $arg in
    -W) ;;
    -f=*) format=${arg#-f=} ;;
    -*) echo "dpkg-query stand-in: unexpected option $arg" >&2; exit 2 ;;
    *)
      statuses=()
      while IFS=$'\t' read -r name listed; do
        [ "$name" = "$arg" ] && statuses+=("$listed")
      done <"$state"
      [ ${#statuses[@]} -gt 0 ] || statuses=('install ok installed')
      if [ "${statuses[*]}" = unknown-name ]; then
        echo "dpkg-query: no packages found matching $arg" >&2
        rc=1
        continue
      fi
      for status in "${statuses[@]}"; do
        line=${format//'${Status}'/$status}
        case $line in *'${'*) echo "dpkg-query stand-in: unexpected format $format" >&2; exit 2 ;; esac
        printf '%b' "$line"
      done
      ;;
  esac
done
exit $rc
EOF

# apt-get: writes down each call; "install" installs each name it gets in its first
# instance (the computer's own architecture, or the name dpkg did not know), except the
# names in the file "virtual", which it installs under other names.
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
here=${0%/bin/*}
echo "$*" >>"$here/apt-calls"
[ "${1:-}" = install ] || exit 0
for arg in "$@"; do
  case $arg in install | -*) continue ;; esac
  grep -qxF "$arg" "$here/virtual" && continue
  awk -F'\t' -v OFS='\t' -v name="$arg" '
    $1 == name && !done { $2 = "install ok installed"; done = 1 }
    { print }
    END { if (!done) print name, "install ok installed" }' "$here/state" >"$here/state.new"
  mv "$here/state.new" "$here/state"
done
EOF
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"

failures=0
fail() {
  echo "FAIL [$case_name]: $*" >&2
  failures=$((failures + 1))
}

# case name | status of cmake before ("-": installed; one status per architecture, ","
# between them) | a name apt-get installs only virtually ("-": none) | exit (ok / fails) |
# the apt-get calls, one per ";"
cases=$(
  cat <<'CASES'
everything installed      | -                                                  | -     | ok    |
held at its version       | hold ok installed                                  | -     | ok    |
known, never installed    | unknown ok not-installed                           | -     | ok    | update;install -y --no-install-recommends cmake
not installed             | not-installed                                      | -     | ok    | update;install -y --no-install-recommends cmake
removed, settings kept    | deinstall ok config-files                          | -     | ok    | update;install -y --no-install-recommends cmake
not known at all          | unknown-name                                       | -     | ok    | update;install -y --no-install-recommends cmake
two architectures, both   | install ok installed,install ok installed          | -     | ok    |
two architectures, second | unknown ok not-installed,install ok installed      | -     | ok    |
two architectures, none   | unknown ok not-installed,deinstall ok config-files | -     | ok    | update;install -y --no-install-recommends cmake
still missing afterwards  | unknown-name                                       | cmake | fails | update;install -y --no-install-recommends cmake
CASES
)

while IFS='|' read -r case_name status virtual outcome calls; do
  : >"$work/state" && : >"$work/apt-calls" && : >"$work/virtual"
  [ "$status" = - ] || tr ',' '\n' <<<"$status" | sed 's/^/cmake\t/' >"$work/state"
  [ "$virtual" = - ] || echo "$virtual" >"$work/virtual"

  PATH="$work/bin:$PATH" bash "$script" >"$work/out" 2>"$work/err"
  rc=$?
  expected_calls=$(tr ';' '\n' <<<"$calls")
  actual_calls=$(cat "$work/apt-calls")

  case $outcome in
    ok) [ $rc -eq 0 ] || fail "exit $rc, expected 0; stderr: $(cat "$work/err")" ;;
    fails)
      [ $rc -ne 0 ] || fail "exit 0, expected a failure"
      grep -qw cmake "$work/err" || fail "the message does not name cmake: $(cat "$work/err")"
      ;;
  esac
  [ "$actual_calls" = "$expected_calls" ] \
    || fail "apt-get calls:"$'\n'"$actual_calls"$'\n'"expected:"$'\n'"$expected_calls"
done < <(sed 's/ *| */|/g; s/ *$//' <<<"$cases")

[ $failures -eq 0 ] && echo "install-deps.sh: every case passed"
exit $((failures > 0))
