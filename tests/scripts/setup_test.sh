#!/usr/bin/env bash
# scripts/setup against stand-in package tools: it installs only what is missing, waits for the
# package lock (apt-get's DPkg::Lock::Timeout), tries apt-get update again while the lists' lock
# is held, and gives up with a message and a failure once the wait is over.
set -euo pipefail
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package but clang is installed.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
[ "$last" = clang ] && exit 1
printf 'install ok installed'
STUB
# apt-get logs its arguments; update fails as often as $work/update_failures says.
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >> "$work/apt.log"
case " \$* " in *" update "*)
  n=\$(cat "$work/update_failures")
  if [ "\$n" -gt 0 ]; then echo \$((n - 1)) > "$work/update_failures"; exit 100; fi;;
esac
exit 0
STUB
printf '#!/bin/sh\necho 0\n' > "$work/bin/id"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/sleep"
chmod +x "$work/bin/"*
fail() { echo "setup_test: $*"; cat "$work/apt.log" "$work/err" 2>/dev/null; exit 1; }

# The lists' lock is held for two tries of apt-get update.
echo 2 > "$work/update_failures"
PATH="$work/bin:$PATH" OMBRIX_APT_LOCK_WAIT=120 bash "$setup" 2> "$work/err" || fail "setup failed"
[ "$(grep -c ' update' "$work/apt.log")" = 3 ] || fail "apt-get update was not tried three times"
grep -q -- '-o DPkg::Lock::Timeout=120 install -y -qq clang$' "$work/apt.log" || fail "install did not wait for the lock or installed more than clang"
[ "$(grep -v -c 'DPkg::Lock::Timeout=120' "$work/apt.log")" = 0 ] || fail "an apt-get call without the lock wait"
grep -q 'package lock' "$work/err" || fail "nothing said about waiting for the lock"

# A lock that stays held: setup gives up with a message and a failure, and installs nothing.
rm "$work/apt.log"
echo 1000 > "$work/update_failures"
if PATH="$work/bin:$PATH" OMBRIX_APT_LOCK_WAIT=0 bash "$setup" 2> "$work/err"; then fail "setup succeeded without the package lists"; fi
grep -q ' install ' "$work/apt.log" && fail "setup installed without the package lists"
grep -q 'update failed' "$work/err" || fail "no message on the failed update"
# The window test's tools under a real X server, each with the package that brings it: with only
# that package missing, setup installs it.
tools_and_packages=(
  "Xvfb xvfb"
  "openbox openbox"
  "xdotool xdotool"
  "xwininfo x11-utils"
  "xprop x11-utils"
)
for row in "${tools_and_packages[@]}"; do
  read -r tool package <<<"$row"
  rm -f "$work/apt.log"
  echo 0 > "$work/update_failures"
  cat > "$work/bin/dpkg-query" <<STUB
#!/bin/sh
for last; do :; done
[ "\$last" = $package ] && exit 1
printf 'install ok installed'
STUB
  PATH="$work/bin:$PATH" bash "$setup" 2> "$work/err" || fail "setup failed with $package missing"
  grep -q -- "install -y -qq $package\$" "$work/apt.log" || fail "setup does not install $package, which brings $tool"
done
echo "setup_test: passed"
