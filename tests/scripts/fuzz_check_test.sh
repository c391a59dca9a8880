#!/usr/bin/env bash
# scripts/fuzz refuses, before it installs or builds anything, a fuzz target whose source makes no
# CpuTimeLimit, naming it; a CpuTimeLimit that is only mentioned, in a comment or a string, makes
# none. The real script is run on scratch folders of fuzz sources (FUZZ_CHECK_ONLY), with stand-ins
# for the commands that install and build, which record any call: nothing is installed or built.
# Usage: tests/scripts/fuzz_check_test.sh [source root]   (ctest passes the checkout's root)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin"
for tool in dpkg-query apt-get sudo cmake ninja clang++; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$scratch" >"$scratch/bin/$tool"
  chmod 755 "$scratch/bin/$tool"
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs scripts/fuzz on the sources of a folder: its exit status in `status`, what it wrote in `output`.
check() {
  status=0
  output="$(PATH="$scratch/bin:$PATH" FUZZ_CHECK_ONLY="$1" "$root/scripts/fuzz" 2>&1)" || status=$?
}

refusal() { echo "scripts/fuzz: the fuzz target $2 ($1/$2.cpp) makes no CpuTimeLimit for its inputs"; }

expect_pass() {
  check "$1"
  [ "$status" -eq 0 ] && [ -z "$output" ] || fail "$2 should pass; status $status: $output"
}

# The folder fails, naming `target` and no other.
expect_refusal() {
  check "$1"
  [ "$status" -ne 0 ] || fail "$2 should fail"
  [ "$output" = "$(refusal "$1" "$2")" ] || fail "$2 should be named, and only it; status $status: $output"
}

# One case: whether the check takes the target, its name, and the body of its LLVMFuzzerTestOneInput
# (on standard input); the target stands alone in a folder.
case_of() {
  local verdict="$1" name="$2"
  mkdir "$scratch/$name"
  {
    echo 'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t)'
    echo '{'
    cat
    echo '    return 0;'
    echo '}'
  } >"$scratch/$name/$name.cpp"
  if [ "$verdict" = takes ]; then expect_pass "$scratch/$name" "$name"; else expect_refusal "$scratch/$name" "$name"; fi
}

case_of refuses no_limit <<'CPP'
    const std::string_view input(reinterpret_cast<const char*>(data), size);
CPP

case_of refuses line_comment <<'CPP'
    // const fuzzing::CpuTimeLimit limit;
    Check(input); // const fuzzing::CpuTimeLimit limit;
CPP

case_of refuses block_comment <<'CPP'
    /* const fuzzing::CpuTimeLimit limit; */
CPP

case_of refuses multi_line_block_comment <<'CPP'
    /* Each input is kept to its processor time:
    const fuzzing::CpuTimeLimit limit;
    */
CPP

case_of refuses string_literal <<'CPP'
    const char* note = "const fuzzing::CpuTimeLimit limit;";
    const char* raw = R"x(const fuzzing::CpuTimeLimit limit;)x";
CPP

# Empty brackets declare a function: no limit is made.
case_of refuses function_declaration <<'CPP'
    const fuzzing::CpuTimeLimit limit();
CPP

case_of takes real_use <<'CPP'
    const fuzzing::CpuTimeLimit limit;
CPP

case_of takes real_use_braces <<'CPP'
    spanwright::fuzzing::CpuTimeLimit limit{};
CPP

case_of takes real_use_with_an_argument <<'CPP'
    CpuTimeLimit limit(seconds);
CPP

# Comment and literal marks inside one another do not hide the code between them.
case_of takes real_use_among_marks <<'CPP'
    const char* open = "/*"; // the input's limit: "
    const char quote = '"';
    int thousand = 1'000;
    const fuzzing::CpuTimeLimit limit; // */
CPP

# The repository's own targets pass; beside them, a target without a limit is named alone.
mkdir "$scratch/repository"
cp "$root"/tests/fuzz/*.cpp "$scratch/repository/"
[ -n "$(ls "$scratch/repository")" ] || fail "the repository has no fuzz targets in tests/fuzz"
expect_pass "$scratch/repository" "the repository's fuzz targets"
cp "$scratch/no_limit/no_limit.cpp" "$scratch/repository/"
expect_refusal "$scratch/repository" no_limit

[ ! -s "$scratch/calls" ] || fail "something was installed or built: $(cat "$scratch/calls")"

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "scripts/fuzz's CpuTimeLimit check: all cases pass"
