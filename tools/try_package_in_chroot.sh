#!/usr/bin/env bash
# Tries the Debian package on a fresh Debian 12: a minimal bookworm made by debootstrap gets
# `apt install ./zintra_*.deb` (which lists what it pulls in), the installed game runs headless
# from another folder, and in a window when DISPLAY names an X server (its socket is shared into
# the chroot; the frame is written to build/package/chroot-start.png); then `apt remove` and a
# purge must leave the player's saves as they were. Needs root, debootstrap and the network.
# Usage: tools/try_package_in_chroot.sh [DEB] [--keep DIR]
#   DEB defaults to build/package/zintra_*.deb (scripts/package); --keep DIR reuses or keeps the
#   chroot in DIR instead of a temporary one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb="" keep=""
while [ $# -gt 0 ]; do
  case $1 in
    --keep) keep=$2; shift 2 ;;
    *) deb=$1; shift ;;
  esac
done
[ -n "$deb" ] || deb=$(ls "$root"/build/package/zintra_*.deb 2>/dev/null | head -1)
[ -f "$deb" ] || { echo "try_package_in_chroot: no package; run scripts/package first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "try_package_in_chroot: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "try_package_in_chroot: apt-get install debootstrap" >&2; exit 1; }

chroot_dir=${keep:-$(mktemp -d /tmp/zintra-chroot.XXXXXX)}
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
  [ -n "$keep" ] || rm -rf "$chroot_dir"
}
trap cleanup EXIT
in_chroot() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

if [ ! -x "$chroot_dir/usr/bin/apt" ]; then
  echo "try_package_in_chroot: debootstrap bookworm into $chroot_dir"
  debootstrap --variant=minbase bookworm "$chroot_dir" http://deb.debian.org/debian >"$chroot_dir.log" 2>&1 || {
    tail -5 "$chroot_dir.log" >&2; exit 1; }
  rm -f "$chroot_dir.log"
  printf 'deb http://deb.debian.org/debian %s main\n' bookworm bookworm-updates >"$chroot_dir/etc/apt/sources.list"
  echo "deb http://deb.debian.org/debian-security bookworm-security main" >>"$chroot_dir/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
# /proc: the game finds its assets from /proc/self/exe.
mount -t proc proc "$chroot_dir/proc" && mounted+=("$chroot_dir/proc")
if [ -n "${DISPLAY:-}" ] && [ -d /tmp/.X11-unix ]; then
  mkdir -p "$chroot_dir/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$chroot_dir/tmp/.X11-unix" && mounted+=("$chroot_dir/tmp/.X11-unix")
fi
cp "$deb" "$chroot_dir/tmp/"
name=$(basename "$deb")

in_chroot apt-get update -qq
in_chroot bash -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt install -y ./$name" >"$chroot_dir/tmp/install.log" 2>&1 || {
  tail -20 "$chroot_dir/tmp/install.log" >&2; exit 1; }
sed -n '/^The following NEW packages/,/newly installed/p' "$chroot_dir/tmp/install.log"
if grep -A200 '^The following NEW packages' "$chroot_dir/tmp/install.log" | grep -Eq -- '-dev( |$)'; then
  echo "try_package_in_chroot: the package pulled in development packages" >&2
  exit 1
fi

mkdir -p "$chroot_dir/tmp/elsewhere"
in_chroot bash -c 'cd /tmp/elsewhere && zintra --version && zintra --headless --seconds 2' >"$chroot_dir/tmp/run.log" 2>&1 || {
  cat "$chroot_dir/tmp/run.log" >&2; echo "try_package_in_chroot: the installed game did not run" >&2; exit 1; }
grep "assets from" "$chroot_dir/tmp/run.log"
if [ -n "${DISPLAY:-}" ] && [ -d /tmp/.X11-unix ]; then
  in_chroot env DISPLAY="$DISPLAY" bash -c 'cd /tmp/elsewhere && zintra --frames 200 --screenshot /tmp/start.png' \
    >"$chroot_dir/tmp/window.log" 2>&1 || {
    cat "$chroot_dir/tmp/window.log" >&2; echo "try_package_in_chroot: the game's window did not start" >&2; exit 1; }
  grep "OpenGL" "$chroot_dir/tmp/window.log"
  mkdir -p "$root/build/package"
  cp "$chroot_dir/tmp/start.png" "$root/build/package/chroot-start.png"
  echo "try_package_in_chroot: the first frame is build/package/chroot-start.png"
fi

save="$chroot_dir/root/.local/share/zintra/prefs.sqlite3"
[ -f "$save" ] || { echo "try_package_in_chroot: the game left no save at ~/.local/share/zintra" >&2; exit 1; }
before=$(sha256sum <"$save")
in_chroot bash -c 'export DEBIAN_FRONTEND=noninteractive; apt remove -y zintra && dpkg --purge zintra' \
  >"$chroot_dir/tmp/remove.log" 2>&1 || {
  tail -20 "$chroot_dir/tmp/remove.log" >&2; echo "try_package_in_chroot: apt remove failed" >&2; exit 1; }
[ ! -e "$chroot_dir/usr/bin/zintra" ] || { echo "try_package_in_chroot: /usr/bin/zintra is still there" >&2; exit 1; }
[ "$(sha256sum <"$save")" = "$before" ] || { echo "try_package_in_chroot: removing changed the save" >&2; exit 1; }
echo "try_package_in_chroot: installed, ran and removed on bookworm; the save is untouched"
