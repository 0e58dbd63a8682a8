#!/usr/bin/env bash
# Runs scripts/install-deps.sh with stand-ins for dpkg-query and apt-get first on the
# PATH: no root, no network. The stand-ins share a small state file of package statuses
# (a name the file does not list reads as installed); apt-get writes down its calls.
#   usage: install-deps-test.sh PATH/TO/install-deps.sh
set -uo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# dpkg-query -W -f=FORMAT NAME...: "${Status}" in FORMAT becomes the name's status. A
# status of "unknown-name" stands for a name dpkg does not know: an error, as dpkg says it.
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
      status='install ok installed'
      while IFS=$'\t' read -r name listed; do
        [ "$name" = "$arg" ] && status=$listed
      done <"$state"
      if [ "$status" = unknown-name ]; then
        echo "dpkg-query: no packages found matching $arg" >&2
        rc=1
        continue
      fi
      line=${format//'${Status}'/$status}
      case $line in *'${'*) echo "dpkg-query stand-in: unexpected format $format" >&2; exit 2 ;; esac
      printf '%b' "$line"
      ;;
  esac
done
exit $rc
EOF

# apt-get: writes down each call; "install" makes every name it gets read as installed,
# except the names in the file "virtual", which it installs under other names.
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
here=${0%/bin/*}
echo "$*" >>"$here/apt-calls"
[ "${1:-}" = install ] || exit 0
for arg in "$@"; do
  case $arg in install | -*) continue ;; esac
  grep -qxF "$arg" "$here/virtual" || printf '%s\tinstall ok installed\n' "$arg" >>"$here/state"
done
EOF
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"

failures=0
fail() {
  echo "FAIL [$case_name]: $*" >&2
  failures=$((failures + 1))
}

# case name | status of cmake before ("-": installed; one line per architecture, "\n"
# between them) | a name apt-get installs only virtually ("-": none) | exit (ok / fails) |
# the apt-get calls, one per ";"
cases=$(
  cat <<'CASES'
everything installed      | -                                                   | -     | ok    |
held at its version       | hold ok installed                                   | -     | ok    |
known, never installed    | unknown ok not-installed                            | -     | ok    | update;install -y --no-install-recommends cmake
not installed             | not-installed                                       | -     | ok    | update;install -y --no-install-recommends cmake
removed, settings kept    | deinstall ok config-files                           | -     | ok    | update;install -y --no-install-recommends cmake
not known at all          | unknown-name                                        | -     | ok    | update;install -y --no-install-recommends cmake
two architectures, both   | install ok installed\ninstall ok installed          | -     | ok    |
two architectures, second | unknown ok not-installed\ninstall ok installed      | -     | ok    |
two architectures, none   | unknown ok not-installed\ndeinstall ok config-files | -     | ok    | update;install -y --no-install-recommends cmake
still missing afterwards  | unknown-name                                        | cmake | fails | update;install -y --no-install-recommends cmake
CASES
)

while IFS='|' read -r case_name status virtual outcome calls; do
  : >"$work/state" && : >"$work/apt-calls" && : >"$work/virtual"
  [ "$status" = - ] || printf 'cmake\t%s\n' "$status" >"$work/state"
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
