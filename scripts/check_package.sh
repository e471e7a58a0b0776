#!/usr/bin/env bash
# Installs the two packages of build/PRESET (made by cpack there) into a fresh Debian 12 root, builds the example host
# there from the folder where quillon-dev puts it, with the build that lies beside it, against the installed package
# alone, and runs it against the simulators of build/PRESET, started here. It builds the example once more against the
# packages unpacked with dpkg -x into a folder of their own, as a host does without apt. Needs root and Debian's package
# archive; not run by CI.
#
# usage: scripts/check_package.sh ROOT_FOLDER [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "$1")
build=build/${2:-dev}
((EUID == 0)) || { echo "debootstrap and chroot need root" >&2; exit 1; }

# The archive that this machine installs from.
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
         awk '/^deb / { print $2; exit }' /etc/apt/sources.list)
[[ -x $root/usr/bin/apt-get ]] || debootstrap --variant=minbase bookworm "$root" "$mirror"
for folder in proc sys dev; do
    mountpoint -q "$root/$folder" || mount --bind "/$folder" "$root/$folder"
done
trap 'for folder in proc sys dev; do umount "$root/$folder"; done' EXIT

mkdir -p "$root/tmp/host"
cp "$build"/quillon_*.deb "$build"/quillon-dev_*.deb "$root/tmp/host/"
chroot "$root" /bin/bash -c 'set -e
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends cmake g++ make /tmp/host/*.deb
    dpkg -L quillon quillon-dev | grep -E "\.so$|\.h$|\.cmake$|\.md$|common/Quillon$|examples/"
    examples=/usr/share/doc/quillon-dev/examples
    cmake -S $examples -B /tmp/host/build && cmake --build /tmp/host/build
    rm -rf /tmp/host/unpacked && for package in /tmp/host/*.deb; do dpkg -x $package /tmp/host/unpacked; done
    cmake -S /tmp/host/unpacked$examples -B /tmp/host/unpacked_build -DCMAKE_PREFIX_PATH=/tmp/host/unpacked/usr
    cmake --build /tmp/host/unpacked_build
    grep -q "^QuillonHost_DIR:PATH=/tmp/host/unpacked/usr/" /tmp/host/unpacked_build/CMakeCache.txt ||
        { echo "the unpacked package was not the one found" >&2; exit 1; }'

# The simulators run here, on the loopback that the root shares; the host reads their lines from a stand-in.
servers=$(mktemp -d)
"$build/bin/quillon-sandbox" --servers --folder "$servers" > "$servers/lines" &
trap 'kill $! 2>/dev/null || true; for folder in proc sys dev; do umount "$root/$folder"; done' EXIT
until grep -q '^resources' "$servers/lines"; do
    kill -0 $! 2>/dev/null || { echo "the simulators ended before they printed their ports" >&2; exit 1; }
    sleep 0.2
done
mkdir -p "$root$servers" && cp -r "$servers/Resource" "$root$servers/"
printf '#!/bin/sh\ncat %s/lines\nexec sleep 600\n' "$servers" > "$root/tmp/host/servers.sh"
cp "$servers/lines" "$root$servers/lines"
chmod +x "$root/tmp/host/servers.sh"
chroot "$root" env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
    QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking" \
    /tmp/host/build/stranger_host /tmp/host/servers.sh /usr/lib/x86_64-linux-gnu/quillon /usr/share/quillon/common \
    /tmp/host/work /tmp/host/main_window.png
echo "The picture is $root/tmp/host/main_window.png"
