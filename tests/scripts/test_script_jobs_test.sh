#!/usr/bin/env bash
# scripts/test runs at most BUILD_JOBS compiles and then at most BUILD_JOBS tests at once, and as
# many of each as the machine has processors without it. The real script is run from a scratch copy
# of its folder, beside a stand-in for scripts/install-deps, with stand-ins for cmake, ctest and
# nproc (5 processors) that record their calls: nothing is installed, built or tested.
# Usage: tests/scripts/test_script_jobs_test.sh [source root]   (ctest passes the checkout's root)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/bin" "$scratch/checkout/scripts"
cp "$root/scripts/test" "$scratch/checkout/scripts/test"
printf '#!/bin/sh\nexit 0\n' >"$scratch/checkout/scripts/install-deps"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$scratch" >"$scratch/bin/$tool"
done
printf '#!/bin/sh\necho 5\n' >"$scratch/bin/nproc"
chmod 755 "$scratch/bin/"* "$scratch/checkout/scripts/"*

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs scripts/test with BUILD_JOBS set to $1 (unset when empty) and checks that the build and the
# tests were each given --parallel $2.
expect_jobs() {
  rm -f "$scratch/calls"
  (
    if [ -n "$1" ]; then export BUILD_JOBS="$1"; else unset BUILD_JOBS; fi
    PATH="$scratch/bin:$PATH" "$scratch/checkout/scripts/test" "$scratch/build" >/dev/null
  ) || fail "BUILD_JOBS='$1': scripts/test failed"
  grep -qx "cmake --build $scratch/build --parallel $2" "$scratch/calls" ||
    fail "BUILD_JOBS='$1': the build should run $2 compiles at once; calls: $(cat "$scratch/calls")"
  grep -qE "^ctest .*--parallel $2( |$)" "$scratch/calls" ||
    fail "BUILD_JOBS='$1': ctest should run $2 tests at once; calls: $(cat "$scratch/calls")"
}

expect_jobs "" 5
expect_jobs 2 2
expect_jobs 1 1

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "scripts/test: BUILD_JOBS limits the compiles and the tests"
