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
# The browser tests run in Debian's Chromium and Firefox ESR, and a smoke
# test in WebKitGTK through its WebDriver, on a virtual display.
$test && extra+=(chromium firefox-esr webkit2gtk-driver xvfb xauth)
# npm comes with a Node.js from elsewhere; Debian's own needs its package.
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
bash scripts/deps.sh "${extra[@]}"
# Debian's emscripten finds its JavaScript modules (acorn) there; a Node.js
# that is not Debian's own does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

OUT=build-web
SITE=$OUT/site
# The cores report failures with C++ exceptions and catch them themselves:
# the module keeps them (WebAssembly's own exception handling, in every
# current browser engine), or the first throw would stop the page.
# Optimised for size: a first visit downloads the module, and its tick is a
# small part of the page's. emcc's -Os also stops clang inlining functions
# (-fno-inline-functions), which left calls to std::min and Image::row in the
# compositor's inner loops: inlining them again makes a tick's compose about
# three times faster for a module 2 KB larger once compressed.
emcmake cmake -S . -B "$OUT/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DTULVENES_CORE_ONLY=ON \
  -DTULVENES_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fwasm-exceptions -finline-functions -include $PWD/web/compat/charconv_float.h" >/dev/null
cmake --build "$OUT/wasm" -j"${TULVENES_JOBS:-$(nproc)}"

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
# The interface's compiled catalogues, each fetched by the page when a program
# starts in its language or the launcher is switched to it.
mkdir -p "$SITE/catalogues"
cp "$OUT"/wasm/common/catalogues/*.mo "$SITE/catalogues/"
# The pictures and documents lie beside the pages as they lie beside the
# programs on the desktop.
cp assets/Arxius_models/* "$SITE/Arxius_models/"
# The launcher's panels are their text in the page, not the desktop's pictures.
rm "$SITE"/Arxius_models/*.jpg
# The slide show opens as its PDF in a browser.
rm "$SITE/Arxius_models/T_Tulvenes.pps"
# The report templates as the parts of OpenDocument texts, made by the
# project's document generator; the page zips them with the title inserted.
python3 web/make_odf.py docs-src "$SITE/Arxius_models/odf"
# The notes file as the browser edition's editor offers it.
cp docs-src/Dades-navegador.txt "$SITE/Arxius_models/Dades.txt"
mkdir -p "$SITE/icons"
for i in 128 192 512 maskable-512 apple-touch-180; do cp "packaging/icons/tulvenes-$i.png" "$SITE/icons/"; done
# The service worker's list: every file the pages need with a hash of its
# contents. Documents and the catalogues (each kept when first fetched) and
# the icons only an installation asks
# for stay out of it, so a first visit fetches only what it shows. The site's version follows all.
python3 - "$SITE" <<'PY'
import hashlib, json, os, re, sys
site = sys.argv[1]
files = sorted(os.path.relpath(os.path.join(d, f), site).replace(os.sep, "/")
               for d, _, names in os.walk(site) for f in names)
files = [f for f in files if f not in ("sw.js", "precache.json")]
later = re.compile(r"\.(pdf|pps|doc|mo)$|tulvenes-(192|512|maskable-512|apple-touch-180)\.png$")
def digest(f):
    with open(os.path.join(site, f), "rb") as fh:
        return hashlib.sha256(fh.read()).hexdigest()[:16]
hashes = {f: digest(f) for f in files}
version = hashlib.sha256("".join(f"{f}\0{h}\0" for f, h in hashes.items()).encode()).hexdigest()[:16]
listed = {("./" if f == "index.html" else f): h for f, h in hashes.items() if not later.search(f)}
with open(os.path.join(site, "precache.json"), "w") as fh:
    json.dump({"version": version, "files": listed}, fh, indent=0)
sw = os.path.join(site, "sw.js")
with open(sw) as fh:
    text = fh.read().replace("@VERSION@", version)
with open(sw, "w") as fh:
    fh.write(text)
PY
# Precompressed copies beside the text files and the module, for a server
# that sends them as they are (docs/web-server.md): gzip always, brotli where
# Debian's brotli is installed. The originals stay for the other browsers.
find "$SITE" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' -o -name '*.json' \
  -o -name '*.webmanifest' -o -name '*.wasm' -o -name '*.txt' -o -name '*.xml' -o -name '*.mo' \) -print0 |
  while IFS= read -r -d '' f; do
    gzip -9 -n -k -f "$f"
    # brotli keeps whole seconds of the original's time; a server that sends
    # a copy only when it is not older than its original needs the same time.
    if command -v brotli >/dev/null; then brotli -q 11 -k -f "$f" && touch -r "$f" "$f.br"; fi
  done
echo "site: $SITE"

if $test; then
  # The native scene dumper the tests compare the WebAssembly core with.
  cmake -S . -B "$OUT/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTULVENES_CORE_ONLY=ON \
    -DTULVENES_TESTS=OFF >/dev/null
  cmake --build "$OUT/native" -j"$(nproc)" --target tulvenes_scene_dump
  TULVENES_SITE="$PWD/$SITE" TULVENES_SERVE="$PWD/web/serve.py" \
    TULVENES_SCENE_DUMP="$PWD/$OUT/native/web/tulvenes_scene_dump" \
    node --test "$OUT/npm/tests/site.test.mjs"
  # The same tests in Firefox ESR.
  TULVENES_BROWSER=firefox TULVENES_SITE="$PWD/$SITE" TULVENES_SERVE="$PWD/web/serve.py" \
    TULVENES_SCENE_DUMP="$PWD/$OUT/native/web/tulvenes_scene_dump" \
    node --test "$OUT/npm/tests/site.test.mjs"
  TULVENES_SITE="$PWD/$SITE" TULVENES_SERVE="$PWD/web/serve.py" \
    xvfb-run -a node --test "$OUT/npm/tests/webkit.mjs"
fi

if $serve; then
  exec python3 web/serve.py "$SITE" 8080
fi
