#!/usr/bin/env bash
# Installs the build into a DESTDIR under /usr and checks the desktop layout; then the installed
# binary, started from another folder without ZINTRA_ASSETS, must find the installed assets, and
# ZINTRA_ASSETS must still win over them.
# Usage: tests/packaging/install_smoke.sh BUILD_DIR [CMAKE]
set -euo pipefail
build=$1
cmake=${2:-cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_smoke: $*" >&2; exit 1; }

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log" >&2; fail "cmake --install failed"; }
usr="$work/root/usr"
expected=(bin/zintra share/zintra/scenes/Startup.json share/zintra/icons/zintra.png
          share/applications/com.zintra.shooter.desktop share/metainfo/com.zintra.shooter.metainfo.xml
          share/man/man6/zintra.6.gz)
for size in 16 22 24 32 48 64 128; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/com.zintra.shooter.png")
done
for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || fail "not installed: /usr/$file"
done
[ -x "$usr/bin/zintra" ] || fail "/usr/bin/zintra is not executable"
zcat "$usr/share/man/man6/zintra.6.gz" >"$work/zintra.6"
grep -q "headless" "$work/zintra.6" || fail "the man page lacks the options of --help"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u ZINTRA_ASSETS "$usr/bin/zintra" --headless --data-dir "$work/data" --seconds 1 2>"$work/run.err" || {
  cat "$work/run.err" >&2; fail "the installed binary did not run"; }
grep -q "assets from $usr/share/zintra" "$work/run.err" || { cat "$work/run.err" >&2; fail "assets not taken from /usr/share/zintra"; }

# An override without the game's assets must be used, and so fail to start (exit 1).
mkdir "$work/empty"
status=0
ZINTRA_ASSETS="$work/empty" "$usr/bin/zintra" --headless --data-dir "$work/data2" --seconds 1 2>"$work/override.err" || status=$?
[ "$status" -eq 1 ] || { cat "$work/override.err" >&2; fail "ZINTRA_ASSETS did not override (exit $status)"; }
grep -q "assets from $work/empty" "$work/override.err" || fail "ZINTRA_ASSETS was not the asset folder"
echo "install_smoke: installed layout complete; the installed binary finds its assets"
