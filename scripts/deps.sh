#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the program, and the TeX Live
# that the prepared settings run (pdflatex, latex, latexmk, biber, makeindex, chktex, dvips),
# with German hyphenation and babel, the PDF-to-text tool of the terminal previewer, and clang
# with libFuzzer for the fuzz targets (scripts/fuzz.sh).
set -eu
need=()
build=(cmake g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux clang
       libclang-rt-dev)
tex=(texlive-latex-base texlive-latex-recommended texlive-lang-german texlive-fonts-recommended
     latexmk biber chktex poppler-utils)
for pkg in "${build[@]}" "${tex[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
