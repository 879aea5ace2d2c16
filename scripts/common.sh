# Shared by the scripts in this folder. Sourced, never run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=$root/.deps
cd "$root"

say() { printf '==> %s\n' "$*"; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# True on Debian itself, where the Debian 13 archive can stand in for upstream downloads.
on_debian() { grep -qsx 'ID=debian' /etc/os-release; }

is_installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

# install_packages NAME...: installs those of the packages that are missing. It stops rather than remove any.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "There is no apt here. If the build fails, install your system's equivalents of: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    local install=(apt-get -qq -y --no-install-recommends install "${missing[@]}") removed
    local failure="could not install the packages. Check the network, or run as root: apt-get install ${missing[*]}"
    as_root apt-get -qq update || die "$failure"

    removed=$("${install[@]}" --simulate | awk '/^(Remv|Purg) / { print $2 }' | xargs) || die "$failure"
    [ -z "$removed" ] || die "those packages conflict with some of yours, and installing them would remove: $removed." \
        "Nothing was installed. If you can spare yours, run as root: apt-get install ${missing[*]}"

    as_root env DEBIAN_FRONTEND=noninteractive "${install[@]}" --no-remove || die "$failure"
}

# apt-get against Debian 13, with a state of its own: the system's sources are not touched.
trixie_apt() {
    local state=$deps/apt
    apt-get -qq -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts="$state/none" \
        -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" -o Dir::State::status=/dev/null \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

debian_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Label: Debian' | sed -n 1p
}

# Fetches Debian 13's signed package lists, once for each run of a script.
update_trixie_lists() {
    [ -z "${trixie_lists_updated:-}" ] || return 0
    on_debian || die "this step takes packages from Debian 13's archive, and needs a Debian system."
    install_packages debian-archive-keyring dpkg-dev xz-utils

    [ -n "$(debian_mirror)" ] || as_root apt-get -qq update
    local mirror kind
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || die "apt knows no Debian mirror. Add one to your apt sources and try again."

    mkdir -p "$deps"/apt/{none,lists/partial,cache/archives/partial}
    for kind in deb deb-src; do
        echo "$kind [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main"
    done >"$deps/apt/sources.list"

    trixie_apt update --error-on=any ||
        die "could not read Debian 13's package lists. Check the network, and that debian-archive-keyring is up to date."
    trixie_lists_updated=yes
}

# download FILE SHA256 APT-ARGUMENTS...: leaves FILE from Debian 13 in $downloads, verified.
downloads=$deps/downloads
download() {
    local file=$downloads/$1 sha256=$2
    shift 2

    if [ ! -f "$file" ]; then
        update_trixie_lists
        say "Downloading ${file##*/} from Debian 13"
        mkdir -p "$downloads"
        (cd "$downloads" && trixie_apt "$@") || die "could not download ${file##*/}. Check the network and try again."
    fi

    sha256sum --check --status <<<"$sha256  $file" ||
        die "$file is missing or does not have the expected SHA-256. Delete it and try again."
}

# recipe FUNCTION ARGUMENT...: a checksum of the function's text, its arguments, and the files that they name.
recipe() {
    local argument
    {
        declare -f "$1"
        for argument in "${@:2}"; do
            if [ -f "$argument" ]; then cat "$argument"; else echo "$argument"; fi
        done
    } | sha256sum
}

# prepare_once FOLDER FUNCTION ARGUMENT...: calls FUNCTION with a folder to make as its last argument, unless FOLDER was
# made by the same recipe. FOLDER changes only when that has succeeded, so an interrupted run leaves nothing half done.
prepare_once() {
    local stamp
    stamp=$(recipe "${@:2}")
    ! grep -qsxF "$stamp" "$1/.recipe" || return 0

    say "Preparing ${1#"$root"/}"
    rm -rf "$1.partial"
    mkdir -p "$(dirname "$1")"
    "${@:2}" "$1.partial"
    echo "$stamp" >"$1.partial/.recipe"

    # Unpacked files keep their old dates, and a build that is already there would take them for unchanged.
    find "$1.partial" -type f -exec touch {} +
    rm -rf "$1"
    mv "$1.partial" "$1"
}

# unpack_source TARBALL SHA256 FOLDER: one upstream tarball of a Debian 13 source package.
unpack_source() {
    download "$1" "$2" source --download-only --tar-only "${1%%_*}"
    mkdir -p "$3"
    tar -xf "$downloads/$1" -C "$3" --strip-components=1
}

# unpack_juce FOLDER: JUCE 8.0.6, with Debian's patches applied.
unpack_juce() {
    download juce_8.0.6+ds.orig.tar.xz 4126ec8066866a1ccbc9cdd2beac712fd51e55ac7f24d8fdc45077b187a358ef \
        source --download-only juce

    # apt has checked all three files against the archive's signature; the uploader's own key is not at hand.
    dpkg-source -q --no-check --no-copy -x "$downloads"/juce_8.0.6+ds-*.dsc "$1" >/dev/null ||
        die "could not unpack JUCE. Delete $downloads and try again."
}

# build PRESET [TARGET...]
build() {
    say "Building the $1 preset"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
}

product="Corvane Tessaly Oveno"
artefacts=$root/build/release/Velmorautosampler_artefacts/Release
