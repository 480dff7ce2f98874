#!/usr/bin/env bash
# A "\xE4" escape followed by a letter that is itself a hex digit ("\xE4e") reads as one escape
# out of range: clang refuses the file, gcc only warns and compiles another character. Every
# string of the sources and tests splits such a pair ("N\xE4" "et"); this check names a file and
# line that does not.
set -uo pipefail
cd "$(dirname "$0")/../.."
found=$(grep -rnP --include='*.cpp' --include='*.h' '\\x[0-9A-Fa-f]{2}[0-9A-Fa-f]' src tests app 2>/dev/null |
        grep -vP '^[^:]*:[0-9]+:\s*//')
if [ -n "$found" ]; then
  echo "hex escapes that run into the next letter (split the string after the escape):"
  echo "$found"
  exit 1
fi
