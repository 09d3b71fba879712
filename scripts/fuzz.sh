#!/usr/bin/env bash
# Builds everything, then fuzzes the INI reader and writer on all cores for SECONDS (default 600).
# Further arguments go to libFuzzer. An input that breaks a rule stays in
# build/tests/ballastra/profile/fuzz-output/ as crash-<hash>.
# Usage: scripts/fuzz.sh [SECONDS [LIBFUZZER_OPTION...]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
seconds="${1:-600}"
(($#)) && shift
sh "$root/build/tests/ballastra/profile/ini_fuzz.sh" -fork="$(nproc)" -max_total_time="$seconds" -print_final_stats=1 "$@"
