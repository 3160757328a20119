#!/bin/bash
# A second run on the same data folder continues where the first was saved: two_runs.sh GLOAM_DRIVE
set -euo pipefail

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for run in first second; do
    "$1" run "$(dirname "$0")/steps/$run-run.play" --strict --content content --data "$data"
done
