#!/usr/bin/env bash
# Checks that every C++ file git tracks is formatted by .clang-format (clang-format 16, as setup
# installs it); exits 1 naming each line that differs. With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-16 || true)
if [ -z "$format" ]; then
  echo "check_format: clang-format-16 is missing (scripts/setup installs it)" >&2
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" -i
  exit 0
fi
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" --dry-run --Werror; then
  echo "check_format: files above are not formatted; run tools/check_format.sh --fix" >&2
  exit 1
fi
echo "check_format: every C++ file is formatted"
