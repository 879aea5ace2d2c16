#!/usr/bin/env bash
# Installs the release build's VST3 into a scratch folder, and runs the VST3 SDK's own validator on it there.
source "$(dirname "$0")/support/desktop.sh"

build_validator() {
    local tarball=vst3sdk_3.7.10.14+~4.13.3.orig sdk=$scratch/sdk
    unpack_source $tarball.tar.gz 0c9fa7b578f8549d6ce6efeb427e9c7df8ca0e018bea13a523b78bb167663b81 "$sdk"
    unpack_source $tarball-base.tar.gz b9eb5c1e57ca2ef6b2560dd0e13822dd5a51e437b8f5a6c421b099d621d2bffb "$sdk/base"
    unpack_source $tarball-cmake.tar.gz f4699e910a67e585d7d177b2a48f6aa43706b3f073c8e454615f094484374349 "$sdk/cmake"
    unpack_source $tarball-pluginterfaces.tar.gz \
        fd426c6b26ef93fdfdc8aef7e9b836c1bf43f25b8a1ef4c0642a41fb9250ab8a "$sdk/pluginterfaces"
    unpack_source $tarball-public-sdk.tar.gz \
        ca1f70406b36f0763c799085c67deed5befc69514cc2b9cacb804512e95db335 "$sdk/public.sdk"

    {
        cmake -S "$sdk" -B "$sdk/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSMTG_ENABLE_VSTGUI_SUPPORT=OFF \
            -DSMTG_ENABLE_VST3_PLUGIN_EXAMPLES=OFF -DSMTG_ENABLE_VST3_HOSTING_EXAMPLES=OFF \
            -DSMTG_ADD_VST3_UTILITIES=OFF -DSMTG_CREATE_PLUGIN_LINK=OFF
        cmake --build "$sdk/build" --target validator
    } >"$scratch/sdk.log" 2>&1
    install -D -t "$1" "$sdk/build/bin/Release/validator"
}

prepare_once "$deps/vst3-validator" build_validator

DESTDIR=$scratch/root cmake --install build/release >"$scratch/install.log"
bundle=$scratch/root$(sed -n 's/^CORVANE_VST3_DIR:PATH=//p' build/release/CMakeCache.txt)/$product.vst3

say "Validating the installed plug-in"
report=$scratch/validator.log
timeout 600 "$deps/vst3-validator/validator" -e "$bundle" >"$report" 2>&1 || true # The report is judged below.

grep -E '^(ERROR|Result):' "$report" || true

# The one program has no name, on purpose. Nothing else may fail.
[ "$(grep '^ERROR' "$report")" = 'ERROR: Programlist 000->Program 000: has no name!!!' ] ||
    die "the validator's errors are not just the one about the program's name."
grep -qxE 'Result: [0-9]{3,} tests passed, 1 tests failed' "$report" || die "the validator did not finish as expected."

# Projects find the plug-in again by these identifiers, which end in the two codes "Qvtm" and "KtvR".
for id in ABCDEF019182FAEB5176746D4B747652 ABCDEF011234ABCD5176746D4B747652; do
    grep -q "cid = $id" "$report" || die "the class $id is gone."
done

say "The validator found nothing but the unnamed program"
