# What every script of the project shares: the tree's paths and the log line.
# shellcheck shell=bash
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck disable=SC2034 # for the scripts that source this file
BUILD="$ROOT/build"

log() { printf '== %s\n' "$*" >&2; }
