# Shared by ./run, ./test, ./bench and .ci/run, which source it from the project's root.

install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    install_packages
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --target "${2:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    build "$1"
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
