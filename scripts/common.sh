# Shared by the scripts in this folder, which source it.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of the given list files that this machine lacks.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of $* yourself." >&2
        return
    fi
    local missing
    missing=$(comm -23 <(grep -hvE '^(#|$)' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    # npm often comes with a Node.js installed by other means, which Debian's package would fight.
    if command -v npm >/dev/null; then
        missing=$(grep -vx npm <<<"$missing" || true)
    fi
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        # A bare Debian has no sudo, and its own message would not say what to do.
        if ! command -v sudo >/dev/null; then
            echo "Missing:" $missing >&2
            echo "Install them as root with apt-get, or install sudo and add yourself to its group." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing:" $missing >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: configures on first use, then brings the targets up to date.
build() {
    local preset=$1 folder=$root/build
    shift
    [ "$preset" = release ] || folder+=-$preset
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$folder" -- "$@"
}
