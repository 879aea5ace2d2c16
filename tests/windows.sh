#!/usr/bin/env bash
# Inspects the binaries in the Windows zip, and runs the portable tests and the zip's app under Wine.
# Needs scripts/build-windows to have run.
source "$(dirname "$0")/support/desktop.sh"

install_packages wine wine64 libgl1-mesa-dri ttf-bitstream-vera icoutils unzip

# Every one of these comes with Windows 10.
system_dlls=(advapi32 comctl32 comdlg32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
    ole32 oleaut32 shcore shell32 shlwapi user32 version wininet winmm ws2_32 'api-ms-win-.*')

headers() { x86_64-w64-mingw32-objdump -p "$1"; }

check_exports() {
    local exports name
    exports=$(headers "$1" | sed -n '/Name Pointer\] Table/,/^$/p')
    for name in GetPluginFactory InitDll ExitDll; do
        grep -qw "$name" <<<"$exports" || die "${1##*/} does not export $name."
    done
}

check_imports() {
    local imports foreign
    imports=$(headers "$1" | sed -n 's/.*DLL Name: //p')
    [ -n "$imports" ] || die "could not read the imports of ${1##*/}."
    foreign=$(grep -ivxf <(printf '%s\\.dll\n' "${system_dlls[@]}") <<<"$imports" || true)
    [ -z "$foreign" ] || die "${1##*/} needs DLLs that do not come with Windows:" $foreign
}

# Without it Windows lacks TaskDialogIndirect and refuses the binary. Wine does not mind, so only this can tell.
check_manifest() {
    [[ $(wrestool -x --raw --type=24 --name="$2" "$1") == *'"Microsoft.Windows.Common-Controls" version="6.0.0.0"'* ]] ||
        die "${1##*/} has no manifest for Common Controls 6 in resource $2."
}

say "Inspecting the Windows binaries"
unzip -q build/windows/*.zip -d "$scratch/zip"
plugin=$scratch/zip/$product.vst3/Contents/x86_64-win/$product.vst3
app=$scratch/zip/$product.exe

check_exports "$plugin"
check_imports "$plugin"
check_imports "$app"
check_manifest "$plugin" 2
check_manifest "$app" 1

say "Running the tests under Wine"
cmake --build build/windows --target engine_tests editor_tests host_tests

export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
mkdir "$WINEPREFIX"
start_desktop
wineserver --persistent >"$scratch/wineserver.log" 2>&1
before_clean_up() { wineserver --kill && wineserver --wait; }
wine wineboot --init >"$scratch/wineboot.log" 2>&1

# One at a time, because the windows share a screen.
ctest --test-dir build/windows --output-on-failure --no-tests=error --timeout 180

say "Starting the app under Wine"
start app wine "$app"
app_process=$!
wait_for_editor

has_ended() { ! kill -0 "$app_process"; }
close_button=$(at 684 -13)

click $close_button
wait_for "the app to end" has_ended
wait "$app_process" || die "the app ended with status $?."

say "The app drew its editor, and ended cleanly when its window was closed"
