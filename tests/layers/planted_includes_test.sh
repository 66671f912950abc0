#!/usr/bin/env bash
# The layer check must fail, naming file and line, on each kind of fault planted in a copy of the
# layer table: an upward include, a sideways include, an include circle inside a folder, a folder
# missing from the table and an upward link; and it must pass on the same tree without them.
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/docs" "$tree/base" "$tree/app" "$tree/display" "$tree/filters"
cp "$source_dir/docs/ARCHITECTURE.md" "$tree/docs/"
printf '#pragma once\n' >"$tree/app/main_window.h"
printf '#pragma once\n' >"$tree/filters/gray_filter.h"
printf '#pragma once\n#include <string>\n#include "base/options.h"\n' >"$tree/base/progress.h"
printf '#pragma once\n' >"$tree/base/options.h"
printf 'quillon_library(quillon_base SOURCES progress.cpp DEPS quillon_kernel)\n' >"$tree/base/CMakeLists.txt"
printf 'quillon_library(quillon_app SOURCES main.cpp DEPS quillon_base)\n' >"$tree/app/CMakeLists.txt"

check() { "$source_dir/scripts/check-layers" "$tree" 2>&1; }

output=$(check) || { echo "the clean tree fails: $output"; exit 1; }

printf '#pragma once\n\n#include "app/main_window.h"\n' >"$tree/base/planted_up.h"
printf '#include "filters/gray_filter.h"\n' >"$tree/display/planted_sideways.cpp"
mkdir -p "$tree/nowhere" && printf '#pragma once\n' >"$tree/nowhere/stray.h"
printf '#include "base/progress.h"\n' >"$tree/base/options.cpp"
printf 'quillon_library(quillon_base SOURCES progress.cpp\n  DEPS quillon_app)\n' >"$tree/base/CMakeLists.txt"

if output=$(check); then
  echo "the check passed a tree with planted faults"
  exit 1
fi
status=0
for expected in \
  "base/planted_up.h:3: includes app/main_window.h upward" \
  "display/planted_sideways.cpp:1: includes filters/gray_filter.h sideways" \
  "nowhere/stray.h: its folder is not in the layer table" \
  "include circle in base/ among options, progress" \
  "base/CMakeLists.txt:1: links quillon_app of app/"; do
  grep -qF "$expected" <<<"$output" || { echo "missing: $expected"; status=1; }
done
[ $status -eq 0 ] || echo "the check said: $output"
exit $status
