#!/usr/bin/env bash
# Checks the three packages of build/PRESET (made by cpack there) as Debian and a host's developer meet them. lintian
# looks at each and must find no error and no warning, only what the packages override, with their reasons. Then,
# in a fresh Debian 12 root, they are installed; the example host is built there from the folder where quillon-dev
# puts it, with the build that lies beside it, against the installed package alone, and once more against the packages
# unpacked with dpkg -x into a folder of their own, as a host does without apt; and it runs against the installed
# simulators of quillon-sandbox. Needs root and Debian's package archive; not run by CI.
#
# usage: scripts/check_package.sh ROOT_FOLDER [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "$1")
build=build/${2:-dev}
((EUID == 0)) || { echo "debootstrap and chroot need root" >&2; exit 1; }
packages=("$build"/quillon_*.deb "$build"/quillon-dev_*.deb "$build"/quillon-sandbox_*.deb)
for package in "${packages[@]}"; do
    [[ -f $package ]] || { echo "no package $package: run cpack in $build first" >&2; exit 1; }
done

if [[ $(dpkg-query -W -f='${Status}' lintian 2>/dev/null) != *"ok installed" ]]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian
fi
# lintian's own exit status counts only errors; a warning must fail this check too. It also fails without a tag when
# it cannot read a package, which must not pass for a clean one.
status=0
findings=$(lintian --show-overrides --tag-display-limit 0 "${packages[@]}" 2> "$build/lintian.stderr") || status=$?
[[ -z $findings ]] || echo "$findings"
count() { grep -c "^$1: " <<< "$findings" || true; }
errors=$(count E) warnings=$(count W)
echo "lintian: $errors errors, $warnings warnings, $(count O) overridden"
((errors == 0 && warnings == 0)) || exit 1
((status == 0)) || { cat "$build/lintian.stderr" >&2; echo "lintian failed with status $status" >&2; exit 1; }

# The archive that this machine installs from.
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
         awk '/^deb / { print $2; exit }' /etc/apt/sources.list)
[[ -x $root/usr/bin/apt-get ]] || debootstrap --variant=minbase bookworm "$root" "$mirror"
for folder in proc sys dev; do
    mountpoint -q "$root/$folder" || mount --bind "/$folder" "$root/$folder"
done
trap 'for folder in proc sys dev; do umount "$root/$folder"; done' EXIT

rm -rf "$root/tmp/host" && mkdir -p "$root/tmp/host"
cp "${packages[@]}" "$root/tmp/host/"
chroot "$root" /bin/bash -c 'set -e
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends --reinstall cmake g++ make /tmp/host/*.deb
    dpkg -L quillon quillon-dev quillon-sandbox | grep -E "\.so$|\.h$|\.cmake$|\.md$|common/Quillon$|examples/|bin/"
    examples=/usr/share/doc/quillon-dev/examples
    cmake -S $examples -B /tmp/host/build && cmake --build /tmp/host/build
    for package in /tmp/host/*.deb; do dpkg -x $package /tmp/host/unpacked; done
    cmake -S /tmp/host/unpacked$examples -B /tmp/host/unpacked_build -DCMAKE_PREFIX_PATH=/tmp/host/unpacked/usr
    cmake --build /tmp/host/unpacked_build
    grep -q "^QuillonHost_DIR:PATH=/tmp/host/unpacked/usr/" /tmp/host/unpacked_build/CMakeCache.txt ||
        { echo "the unpacked package was not the one found" >&2; exit 1; }

    # Everything from the packages: the host starts the installed simulators itself.
    QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
        QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-background-networking" \
        /tmp/host/build/stranger_host /usr/bin/quillon-sandbox /usr/lib/$(gcc -print-multiarch)/quillon \
        /usr/share/quillon/common /tmp/host/work /tmp/host/main_window.png'
echo "The picture is $root/tmp/host/main_window.png"
