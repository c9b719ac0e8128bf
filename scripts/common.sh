# Shared by the scripts in this folder, which source it.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# How long an install waits for another to let go of the package locks. A new machine often runs its automatic
# upgrades in its first minutes, when the scripts are first run.
package_lock_wait=300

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
    local deadline=$((SECONDS + package_lock_wait)) waiting_for=
    apt_get "$deadline" update -qq
    apt_get "$deadline" install -y -qq --no-install-recommends $missing
}

# apt_get DEADLINE ARGUMENT...: runs apt-get through the caller's `as_root`. While another process holds a lock
# that it needs, it waits until DEADLINE, a value of $SECONDS, and says once for whom: the caller's
# `waiting_for` keeps the holder that it last named.
apt_get() {
    local deadline=$1 timeout=0 errors lock holder
    shift
    while true; do
        # The first try does not wait, so that apt-get names the lock and its holder. A later one waits in
        # apt-get for the dpkg lock, which "install" takes, but not for the lists' lock, which "update" takes:
        # that try is repeated here.
        if { errors=$("${as_root[@]}" env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$timeout" "$@" 2>&1 1>&3 3>&-); } 3>&1; then
            [ -z "$errors" ] || echo "$errors" >&2
            return 0
        fi
        # As in "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 2866 (apt-get)".
        lock=$(sed -n 's/^E: Could not get lock \([^ ]*[^ .]\).*/\1/p' <<<"$errors" | head -n 1)
        timeout=$((deadline - SECONDS))
        if [ -z "$lock" ] || [ "$timeout" -le 0 ]; then
            echo "$errors" >&2
            exit 1
        fi
        holder=$(sed -n 's/^E: Could not get lock .* It is held by \(.*\)$/\1/p' <<<"$errors" | head -n 1)
        holder=${holder:-another process}
        if [ "$holder" != "$waiting_for" ]; then
            echo "Waiting up to $timeout s for $holder, which holds $lock." >&2
            waiting_for=$holder
        fi
        sleep 1
    done
}

# build PRESET [TARGET...]: configures on first use, then brings the targets up to date.
build() {
    local preset=$1 folder=$root/build
    shift
    [ "$preset" = release ] || folder+=-$preset
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$folder" -- "$@"
}
