#!/usr/bin/env bash
# Runs the INI fuzz target with a corpus of its own, seeded from those of the seed folders that
# exist (the shared real aircraft files are not in every checkout); the corpus is removed afterwards.
# Inputs that break a rule stay in OUTPUT as crash-<hash>, and the target's report says which rule.
# Usage: RunFuzz.sh FUZZER OUTPUT [SEED_FOLDER...] -- [LIBFUZZER_OPTION...]
set -euo pipefail
fuzzer="$1"
output="$2"
shift 2
seeds=()
while (($#)) && [ "$1" != -- ]; do
  if [ -d "$1" ]; then seeds+=("$1"); else echo "No seed folder $1: left out."; fi
  shift
done
(($#)) && shift
mkdir -p "$output"
corpus="$(mktemp -d "$output/corpus.XXXXXX")"
trap 'rm -rf "$corpus"' EXIT
"$fuzzer" -max_len=2048 -artifact_prefix="$output/" "$@" "$corpus" "${seeds[@]}"
