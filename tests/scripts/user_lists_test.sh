#!/usr/bin/env bash
# The README's two commands, in either order, leave the lists a user keeps in build/ byte for byte
# ("LVLCosts.txt", "otmt.txt", "ocmt.txt", which the program writes into its folder), and the tests
# pass whatever those lists hold. A scratch checkout (the sources linked, the scripts copied) gets a
# build/ with distinctive lists: a price for every LVL section, among them the 240x36 that a
# calculator test reads as $0.00, an other timber member type and a construction material. Then:
#  - scripts/run, as the user runs it, beside a stand-in for scripts/install-deps; a stand-in for
#    cmake lets its build of the program copy the program files into build/ but compile nothing,
#    and the program it starts is a stand-in that ends at once;
#  - the tests, as scripts/test runs them from build/: this build's test programs, linked into
#    build/tests/ where the build puts them, the core tests whole (from build/, the folder of
#    scripts/test's ctest) and the window tests that read or write the lists (the calculator, the
#    list editors and the job's lists of materials, the main window's commands, the start-up);
#  - scripts/run again.
# After each step the three lists hold what was planted, and no other file of theirs (a .bak) is
# there; after the tests no folder of a test is left in the temporary folder. Nothing is installed;
# the user's own build/ is not touched.
# Usage: tests/scripts/user_lists_test.sh <source root> <folder of app_tests and core_tests> [cmake]
set -euo pipefail
root="$1"
tests="$2"
real_cmake="${3:-$(command -v cmake)}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

checkout="$scratch/checkout"
build="$checkout/build"
mkdir -p "$checkout/scripts" "$build/tests" "$scratch/bin"
for entry in "$root"/*; do
  case "$(basename "$entry")" in
    build* | scripts) ;;
    *) ln -s "$entry" "$checkout/$(basename "$entry")" ;;
  esac
done
cp "$root/scripts/run" "$checkout/scripts/run"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/install-deps"
# cmake as scripts/run calls it, but its build of the program copies the program files only.
cat >"$scratch/bin/cmake" <<END
#!/usr/bin/env bash
args=()
for arg in "\$@"; do [ "\$arg" = spanwright ] && arg=spanwright_assets; args+=("\$arg"); done
exec "$real_cmake" "\${args[@]}"
END
printf '#!/bin/sh\nexit 0\n' >"$build/spanwright"
chmod 755 "$checkout/scripts/"* "$scratch/bin/cmake" "$build/spanwright"
# A hard link keeps the program's own path in build/tests/, where it looks for the build's files.
for program in app_tests core_tests; do
  ln "$tests/$program" "$build/tests/$program" 2>/dev/null ||
    cp "$tests/$program" "$build/tests/$program"
done

signature='5B7A2C1-E90D4F3-A6C8B05-1F3E7D9-C42A86E'
{
  printf '%s\r\n' "$signature"
  for breadth in 36 45 63; do
    for depth in 100 130 150 170 200 240 300 360 400 460 610; do
      printf '%05d%05d21.6\r\n' "$breadth" "$depth"
    done
  done
} >"$build/LVLCosts.txt"
printf '%s\r\n00013Planted Studs0000590x4512.34\r\n' "$signature" >"$build/otmt.txt"
printf '%s\r\n00013Planted Nails,4.56\r\n' "$signature" >"$build/ocmt.txt"
mkdir "$scratch/planted"
cp -p "$build"/*.txt "$scratch/planted/"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
lists_kept() {
  for list in LVLCosts.txt otmt.txt ocmt.txt; do
    cmp -s "$scratch/planted/$list" "$build/$list" || fail "$1 changed build/$list"
  done
  local others
  others="$(cd "$build" && find . -maxdepth 1 \
    \( -name 'LVLCosts*' -o -name 'otmt*' -o -name 'ocmt*' \) \
    ! -name LVLCosts.txt ! -name otmt.txt ! -name ocmt.txt)"
  [ -z "$others" ] || fail "$1 left in build/: $others"
}
run_script() {
  PATH="$scratch/bin:$PATH" BUILD_JOBS=1 "$checkout/scripts/run" >"$scratch/run.log" 2>&1 ||
    fail "scripts/run failed: $(cat "$scratch/run.log")"
  [ -f "$build/AH.rtf" ] || fail "scripts/run gave build/ no program files"
  lists_kept "scripts/run"
}

run_script
# The tests' temporary folder, open to every user as /tmp is (a test saves as another user there).
mkdir -m 1777 "$scratch/tmp"
chmod 755 "$scratch"
export TMPDIR="$scratch/tmp"
window_tests=(CalculatorWindow CalculatorSearch ListEditorTest TypeEditors/TypeEditorTest
  DialogListTest AmountCells MainWindow StartUp)
filter="$(printf '%s.*:' "${window_tests[@]}")"
(cd "$build" && tests/core_tests --gtest_brief=1) >"$scratch/core.log" 2>&1 ||
  fail "the core tests failed with the lists of build/: $(grep '^\[  FAILED' "$scratch/core.log")"
(cd "$build" && QT_QPA_PLATFORM=offscreen tests/app_tests --gtest_brief=1 \
  --gtest_filter="$filter") >"$scratch/app.log" 2>&1 ||
  fail "the window tests failed with the lists of build/: $(grep '^\[  FAILED' "$scratch/app.log")"
lists_kept "the tests"
left="$(find "$TMPDIR" -maxdepth 1 -name 'spanwright-test-*')"
[ -z "$left" ] || fail "the tests left their folders behind: $left"
unset TMPDIR
run_script

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "scripts/run and the tests leave the lists of build/ as they were; the tests pass with them"
