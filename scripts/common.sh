# Shared by the project's commands. Source it; it defines $root and the functions below.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build openjdk-17-jdk-headless)

# Installs those of the named Debian packages that are missing. What apt-get writes goes to build/packages.log,
# which is named again if the install fails.
require_packages() {
  local package missing=() as_root=() log=$root/build/packages.log
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing Debian packages: ${missing[*]} (log in $log)" >&2
  ((EUID == 0)) || as_root=(sudo)
  mkdir -p "${log%/*}"
  if ! {
    "${as_root[@]}" apt-get update -q &&
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}"
  } >"$log" 2>&1; then
    echo "Could not install ${missing[*]}; see $log" >&2
    return 1
  fi
}

# Configures a preset, with any further arguments passed to CMake. Under CI a warning is an error.
configure() {
  local preset=$1 strict=OFF
  shift
  [[ ${CI:-} == true ]] && strict=ON
  cmake -S "$root" --preset "$preset" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR=$strict "$@" >/dev/null
}
