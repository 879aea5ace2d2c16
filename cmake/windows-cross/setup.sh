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
prepare_mingw() {
    local file sha256
    while read -r file sha256; do
        download "$file" "$sha256" download "${file%%_*}" </dev/null
        dpkg-deb -x "$downloads/$file" "$1"
    done <<'END'
mingw-w64-common_12.0.0-5_all.deb 97dce5d0d8aff1cade4786ad4ef5078345477a598829afcac2e7f2fbc5399990
mingw-w64-x86-64-dev_12.0.0-5_all.deb 0bf89cf7454cccb49cd2a46a6f7b33896f6ae3a1a2fe33e02c40be6155bbb385
libz-mingw-w64-dev_1.3.1+dfsg-2_all.deb c3af51b2d88864e50214bbb97c62ead98e346fdc93f3c32f8fb9cdfbfaeb31b1
END
    rm "$1/usr/x86_64-w64-mingw32/lib/libz.dll.a" # so that zlib links statically
}

prepare_once "$deps/windows/juce" prepare_juce "$root/cmake/windows-cross/juce.patch"
prepare_once "$deps/windows/mingw-w64" prepare_mingw
prepare_once "$deps/windows/libpng" unpack_source libpng1.6_1.6.48.orig.tar.gz \
    b17e99026055727e8cba99160c3a9a7f9af788e9f786daeadded5a42243f1dd0
prepare_once "$deps/windows/libjpeg" unpack_source libjpeg-turbo_2.1.5.orig.tar.gz \
    254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
