#!/bin/sh
# Stores the golden translations of tests/golden/ afresh from the current code and data, after a
# change that alters translations on purpose. Review `git diff tests/golden/` before committing.
# usage: scripts/update_golden.sh [BUILD_DIR]   (default: build)
set -e
build="${1:-build}"
cmake --build "$build" -j3 --target ombrix_tests ombrix_data
OMBRIX_UPDATE_GOLDEN=1 "$build/ombrix_tests" --gtest_filter='GoldenTranslations.*'
git -C "$(dirname "$0")/.." diff --stat -- tests/golden
