# Shared by ./play and ./check, which source it from the top of the project.

# install_packages LIST_FILE...: installs whichever of the listed Debian packages are missing.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -hvE '^(#|$)' "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not a Debian system. The build needs the equivalents of: ${wanted[*]}" >&2
        fi
        return 0
    fi

    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if ! { "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2
    then
        echo "These packages could not be installed: ${missing[*]}" >&2
        return 1
    fi
}

# configure FOLDER [CMAKE_OPTION...]: says nothing unless it fails.
configure() {
    local folder=$1 output
    shift
    output=$(cmake -S . -B "$folder" -G Ninja "$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}
