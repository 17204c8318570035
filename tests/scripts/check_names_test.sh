#!/usr/bin/env bash
# The name check passes a clean repository and fails on a file or a commit message that names
# the design documents.
set -euo pipefail
script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
git config user.email t@example.invalid
git config user.name t
mkdir scripts && cp "$script" scripts/check-names
echo "clean" > a.txt
git add -A && git commit -qm "A clean start"
scripts/check-names >/dev/null || { echo "clean repository refused"; exit 1; }

doc="pie""ce-02.md"
echo "see $doc" > b.txt
git add b.txt
if scripts/check-names >/dev/null; then echo "file naming a document passed"; exit 1; fi
git rm -q --cached b.txt && rm b.txt

echo "fine" > c.txt
git add c.txt && git commit -qm "Build the shop (Pa""rt 6.101)"
if scripts/check-names >/dev/null; then echo "commit message naming a section passed"; exit 1; fi
echo "ok"
