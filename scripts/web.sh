#!/usr/bin/env bash
# The browser edition: installs what is missing, compiles both programs' cores
# to WebAssembly with Debian's emscripten, builds the TypeScript front-end and
# writes the static site to build-web/site/. With --serve it then serves the
# site on the loopback address; with --test it runs the browser tests on it.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=false
test=false
for a in "$@"; do
  case "$a" in
    --serve) serve=true ;;
    --test) test=true ;;
    *) echo "usage: bash scripts/web.sh [--serve] [--test]" >&2; exit 2 ;;
  esac
done

extra=(emscripten node-acorn python3)
# The browser tests run in Debian's Chromium.
$test && extra+=(chromium)
# npm comes with a Node.js from elsewhere; Debian's own needs its package.
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
bash scripts/deps.sh "${extra[@]}"
# Debian's emscripten finds its JavaScript modules (acorn) there; a Node.js
# that is not Debian's own does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

OUT=build-web
SITE=$OUT/site
emcmake cmake -S . -B "$OUT/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTULVENES_CORE_ONLY=ON \
  -DTULVENES_TESTS=OFF -DCMAKE_CXX_FLAGS="-include $PWD/web/compat/charconv_float.h" >/dev/null
cmake --build "$OUT/wasm" -j"$(nproc)"

# The front-end's tools, exactly as the lockfile pins them, outside the sources.
mkdir -p "$OUT/npm"
if ! cmp -s web/package-lock.json "$OUT/npm/package-lock.json" || [ ! -d "$OUT/npm/node_modules" ]; then
  cp web/package.json web/package-lock.json "$OUT/npm/"
  (cd "$OUT/npm" && npm ci --no-audit --no-fund --loglevel=error)
fi

rm -rf "$SITE"
mkdir -p "$SITE/Arxius_models"
"$OUT/npm/node_modules/.bin/tsc" -p web/tsconfig.json
cp -r web/site/. "$SITE/"
# The browser tests run beside the tools the lockfile installed.
mkdir -p "$OUT/npm/tests"
cp web/tests/*.mjs "$OUT/npm/tests/"
cp "$OUT/wasm/web/tulvenes.js" "$OUT/wasm/web/tulvenes.wasm" "$SITE/"
# The pictures and documents lie beside the pages as they lie beside the
# programs on the desktop.
cp assets/Arxius_models/* "$SITE/Arxius_models/"
# The report templates as the parts of OpenDocument texts, made by the
# project's document generator; the page zips them with the title inserted.
python3 web/make_odf.py docs-src "$SITE/Arxius_models/odf"
mkdir -p "$SITE/icons"
cp packaging/icons/tulvenes-128.png packaging/icons/tulvenes-256.png "$SITE/icons/"
# The service worker keeps every file of the site; its version follows their contents.
python3 - "$SITE" <<'PY'
import hashlib, json, os, sys
site = sys.argv[1]
files = sorted(os.path.relpath(os.path.join(d, f), site).replace(os.sep, "/")
               for d, _, names in os.walk(site) for f in names)
files = [f for f in files if f not in ("sw.js", "precache.json")]
h = hashlib.sha256()
for f in files:
    h.update(f.encode() + b"\0")
    with open(os.path.join(site, f), "rb") as fh:
        h.update(fh.read())
with open(os.path.join(site, "precache.json"), "w") as fh:
    json.dump({"files": ["./"] + files}, fh)
sw = os.path.join(site, "sw.js")
with open(sw) as fh:
    text = fh.read().replace("@VERSION@", h.hexdigest()[:16])
with open(sw, "w") as fh:
    fh.write(text)
PY
echo "site: $SITE"

if $test; then
  # The native scene dumper the tests compare the WebAssembly core with.
  cmake -S . -B "$OUT/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTULVENES_CORE_ONLY=ON \
    -DTULVENES_TESTS=OFF >/dev/null
  cmake --build "$OUT/native" -j"$(nproc)" --target tulvenes_scene_dump
  TULVENES_SITE="$PWD/$SITE" TULVENES_SERVE="$PWD/web/serve.py" \
    TULVENES_SCENE_DUMP="$PWD/$OUT/native/web/tulvenes_scene_dump" \
    node --test "$OUT/npm/tests/site.test.mjs"
fi

if $serve; then
  exec python3 web/serve.py "$SITE" 8080
fi
