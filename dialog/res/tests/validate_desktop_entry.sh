#!/usr/bin/env bash
# Checks a desktop entry with desktop-file-validate, which must have nothing
# to say about it: no error, no warning and no hint. Skipped (status 77)
# when the tool is not installed.
#
#   validate_desktop_entry.sh ENTRY.desktop
set -euo pipefail
if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIP: desktop-file-validate is not installed (scripts/setup installs it)"
  exit 77
fi
said=$(desktop-file-validate "$1" 2>&1) || { echo "$said"; exit 1; }
if [ -n "$said" ]; then
  echo "$said"
  exit 1
fi
echo "desktop-file-validate has nothing to say about $1"
