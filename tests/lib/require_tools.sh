# shellcheck shell=bash
# Sourced by the test scripts: skips the check (CTest's skip status, 77) where a tool it
# needs is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (make deps installs it)"
      exit 77
    fi
  done
}
