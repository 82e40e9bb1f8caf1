#!/bin/sh
# Builds the libFuzzer target of the store's file reader with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a while.
#   scripts/fuzz-store.sh [seconds]     (default 60; the build goes to build-fuzz/)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out="$here/build-fuzz"

need=""
command -v clang++ >/dev/null 2>&1 || need="$need clang"
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need="$need libclang-rt-14-dev"
if [ -n "$need" ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends $need
fi

mkdir -p "$out/corpus"
store="$here/zeblinsdk/store"
# shellcheck disable=SC2046
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$here/sdk" -I"$store" $(pkg-config --cflags Qt5Core) \
    "$here/fuzz/store_reader_fuzz.cpp" "$store/StoreXml.cpp" "$store/StoreText.cpp" "$store/StoreModel.cpp" \
    $(pkg-config --libs Qt5Core) -o "$out/store_reader_fuzz"

cd "$out"
./store_reader_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/fuzz/store.dict" corpus "$here/fuzz/corpus/store"
