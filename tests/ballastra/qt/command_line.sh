#!/bin/sh
# The program as a shell starts it, without a display: help and version on standard output with exit code
# 0, every other option its help lists that prints likewise, and a folder it cannot start in refused on
# standard error with exit code 2, before any window.
set -u
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$program" --help) || fail "--help ended with $?"
echo "$out" | grep -q '^Usage: .*\[folder\]$' || fail "--help printed: $out"
out=$("$program" --version) || fail "--version ended with $?"
[ "$out" = "Ballastra 1.1" ] || fail "--version printed: $out"

# Each option the help lists, short and long, prints and ends without a display; only those that start the
# windows do not.
starts_windows="--choose-folder"
options=$("$program" --help | sed -n '/^Options:/,/^$/p' | grep -oE '^ +-[^ ]*(, --[^ ]+)?' | tr -d ',')
[ -n "$options" ] || fail "--help lists no options"
for option in $options; do
  case " $starts_windows " in *" $option "*) continue ;; esac
  out=$("$program" "$option" 2>&1) || fail "$option ended with $?: $out"
  [ -n "$out" ] || fail "$option printed nothing"
done
err=$("$program" --help-all 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "--help-all, which the help does not list, did not end with 2"
echo "$err" | grep -q "^Unknown option 'help-all'" || fail "--help-all printed: $err"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
err=$("$program" "$scratch/missing" 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "a missing folder did not end with 2"
echo "$err" | grep -q "$scratch/missing" || fail "a missing folder printed: $err"

# A folder the user may not enter; root may enter any, so the program runs as nobody, from a copy that
# nobody may run wherever the build folder lies.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  mkdir -m 0700 "$scratch/locked"
  chmod 0755 "$scratch"
  cp "$program" "$scratch/Ballastra"
  err=$(setpriv --reuid=65534 --regid=65534 --clear-groups "$scratch/Ballastra" "$scratch/locked" 2>&1 >/dev/null)
  [ $? -eq 2 ] || fail "a folder that cannot be entered did not end with 2"
  echo "$err" | grep -q "cannot enter the aircraft folder \"$scratch/locked\"" || fail "a locked folder printed: $err"
fi
echo "command line: all passed"
