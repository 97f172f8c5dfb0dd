#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the program.
set -eu
need=()
for pkg in cmake g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux \
           texlive-latex-base; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
