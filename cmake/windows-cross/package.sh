#!/usr/bin/env bash
# Zips the Windows plug-in and app with the licences of all that is linked into them.
source "$(dirname "$0")/../../scripts/common.sh"

built=build/windows/product/Velmorautosampler_artefacts/Release
folder=build/windows/package
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
zip=build/windows/${product// /-}-$version-windows-x64.zip

rm -rf "$folder" build/windows/*.zip
mkdir -p "$folder/Licences"
cp -r "$built/VST3/$product.vst3" "$built/Standalone/$product.exe" "$folder"

# licence NAME FILE...
licence() { cat "${@:2}" >"$folder/Licences/$1.txt"; }

cross=$deps/windows

# JUCE only links to the AGPL. Debian's copyright file quotes it, indented, with a dot for each empty line.
agpl=$(sed -n '/^ *GNU AFFERO GENERAL PUBLIC LICENSE$/,/^$/ { s/^ //; s/^\.$//; p }' "$cross/juce/debian/copyright")
[[ $agpl == *'END OF TERMS AND CONDITIONS'* ]] || die "could not find the AGPL's text in Debian's JUCE."

licence AGPL-3.0 - <<<"$agpl"
licence GPL-3.0 /usr/share/common-licenses/GPL-3
licence JUCE "$cross/juce/LICENSE.md"
licence VST3-SDK "$cross/juce/modules/juce_audio_processors/format_types/VST3_SDK/LICENSE.txt"
licence Inter resources/Inter-LICENSE.txt
licence HarfBuzz "$cross/juce/modules/juce_graphics/fonts/harfbuzz/COPYING"
licence SheenBidi "$cross/juce/modules/juce_graphics/unicode/sheenbidi/LICENSE"
licence libpng "$cross/libpng/LICENSE"
licence libjpeg-turbo "$cross/libjpeg/LICENSE.md" "$cross/libjpeg/README.ijg"
licence zlib "$cross/mingw-w64/usr/share/doc/libz-mingw-w64-dev/copyright"
licence mingw-w64 "$cross/mingw-w64/usr/share/doc/mingw-w64-common/copyright"
licence GCC-runtime /usr/share/doc/gcc-mingw-w64-base/copyright

(cd "$folder" && zip -qr "$root/$zip" .)
say "The Windows build is in $zip"
