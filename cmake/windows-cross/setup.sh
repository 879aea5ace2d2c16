#!/usr/bin/env bash
# Installs and unpacks whatever is missing for the Windows build.
source "$(dirname "$0")/../../scripts/common.sh"

scripts/setup # JUCE builds its resource compiler for this machine.
install_packages clang-19 lld-19 g++-mingw-w64-x86-64-posix googletest zip

# prepare_juce PATCH FOLDER
prepare_juce() {
    unpack_juce "$2"

    # One of Debian's patches adds an operator that JUCE already has on Windows.
    patch --silent --binary --reverse -p1 -d "$2" -i debian/patches/32bit.patch

    # JUCE's files have Windows line endings, and our patch has not.
    sed -n 's|^+++ b/||p' "$1" | (cd "$2" && xargs sed -i 's/\r$//')
    patch --silent -p1 -d "$2" -i "$1"
}

# Debian 12's mingw-w64 is too old for JUCE's use of Direct2D.
# Any revision of these packages will do, and apt checks them against the archive's signature.
prepare_mingw() {
    local package
    update_trixie_lists
    mkdir "$1"
    (cd "$1" && trixie_apt download mingw-w64-common mingw-w64-x86-64-dev libz-mingw-w64-dev) ||
        die "could not download mingw-w64 from Debian 13. Check the network and try again."

    for package in "$1"/*.deb; do
        dpkg-deb -x "$package" "$1"
        rm "$package"
    done
    rm "$1/usr/x86_64-w64-mingw32/lib/libz.dll.a" # so that zlib links statically
}

prepare_once "$deps/windows/juce" prepare_juce "$root/cmake/windows-cross/juce.patch"
prepare_once "$deps/windows/mingw-w64" prepare_mingw
prepare_once "$deps/windows/libpng" unpack_source libpng1.6_1.6.48.orig.tar.gz \
    b17e99026055727e8cba99160c3a9a7f9af788e9f786daeadded5a42243f1dd0
prepare_once "$deps/windows/libjpeg" unpack_source libjpeg-turbo_2.1.5.orig.tar.gz \
    254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
