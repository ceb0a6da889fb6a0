// Keeps the site in the browser, so that after one visit it works without a
// network and can be installed. The build lists the files the pages need, each
// with a hash of its contents, in precache.json.
//
// Every file is asked of the server first, as a revalidation (a file the
// browser already holds costs an answer without its contents), and what comes
// back replaces the kept copy; the kept copy answers only when the server
// cannot be reached. So a file changed on the server is shown at the next
// load, whether or not the list was rebuilt. At each page load the worker
// also reads the list afresh and brings every listed file up to date, so the
// other page works offline too. Documents are not listed: each is kept the
// first time it is opened.
const VERSION = "@VERSION@";
const base = new URL("./", self.location.href);
// Caches belong to the whole server: one copy of the site per folder.
const CACHE = `tulvenes ${base.pathname}`;
const LIST = new URL("precache.json", base).href;
// How long a page waits for a silent server before the kept copy answers.
const kPatienceMs = 4000;

/** The address a file is kept under: no query (the pages take their
 * settings there), and the folder for its index page. */
function keyOf(url) {
  const u = new URL(url);
  u.search = "";
  u.hash = "";
  if (u.href === new URL("index.html", base).href) return base.href;
  return u.href;
}

async function fetchList() {
  const r = await fetch(LIST, { cache: "no-store" });
  if (!r.ok) throw new Error(`precache.json: ${r.status}`);
  return r.json();
}

async function keptList(cache) {
  const r = await cache.match(LIST);
  return r ? r.json() : { version: "", files: {} };
}

let updating = null;

/** Brings the kept files to this list: those whose hash changed (or that
 * are missing) are fetched, the others stay; files no longer listed go. */
function update(list) {
  updating ??= (async () => {
    const cache = await caches.open(CACHE);
    const kept = await keptList(cache);
    if (kept.version === list.version) return;
    await Promise.all(
      Object.entries(list.files).map(async ([file, hash]) => {
        const url = keyOf(new URL(file, base).href);
        if (kept.files[file] === hash && (await cache.match(url, { ignoreVary: true }))) return;
        const r = await fetch(url, { cache: "no-cache" });
        if (!r.ok) throw new Error(`${file}: ${r.status}`);
        await cache.put(url, r);
      }),
    );
    for (const file of Object.keys(kept.files))
      if (!(file in list.files)) await cache.delete(keyOf(new URL(file, base).href));
    await cache.put(LIST, new Response(JSON.stringify(list), { headers: { "Content-Type": "application/json" } }));
  })().finally(() => (updating = null));
  return updating;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      await update(await fetchList());
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      // Caches of the earlier form of this worker, one per version.
      for (const key of await caches.keys()) if (key.startsWith("tulvenes-")) await caches.delete(key);
      await self.clients.claim();
    })(),
  );
});

// A page that is up names the files it loaded before the worker ran (the
// first visit's pictures of its screen size, say): kept too, revalidated.
self.addEventListener("message", (event) => {
  const urls = event.data?.keep;
  if (!Array.isArray(urls)) return;
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      for (const url of urls) {
        if (typeof url !== "string" || !url.startsWith(base.href)) continue;
        const key = keyOf(url);
        if (await cache.match(key, { ignoreVary: true })) continue;
        try {
          const r = await fetch(key, { cache: "no-cache" });
          if (r.ok) await cache.put(key, r);
        } catch {}
      }
    })(),
  );
});

async function answer(event) {
  const request = event.request;
  const url = new URL(request.url);
  // The folder's address without its slash is the folder.
  if (url.pathname + "/" === base.pathname) return Response.redirect(base.href + url.search, 301);
  if (request.mode === "navigate")
    event.waitUntil(
      fetchList()
        .then(update)
        .catch(() => {}),
    );
  const key = keyOf(request.url);
  const cache = await caches.open(CACHE);
  const network = fetch(request.url, { cache: "no-cache", credentials: "same-origin" }).then(async (r) => {
    if (r.ok && r.type === "basic") await cache.put(key, r.clone());
    return r;
  });
  // The worker stays until the server's answer is kept, even when the kept
  // copy answered first.
  event.waitUntil(network.then(
    () => {},
    () => {},
  ));
  // A silent server gives way to the kept copy after a while; a failing one at once.
  const late = new Promise((resolve) => setTimeout(resolve, kPatienceMs, null));
  const first = await Promise.race([network.catch(() => null), late]);
  if (first) return first;
  const kept = await cache.match(key, { ignoreVary: true });
  if (kept) return kept;
  return network;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== base.origin) return;
  if (!url.href.startsWith(base.href) && url.pathname + "/" !== base.pathname) return;
  // The list itself and this worker are always the server's.
  if (keyOf(request.url) === LIST || url.pathname.endsWith("/sw.js")) return;
  event.respondWith(answer(event));
});

// For the console: which build of the site this worker keeps.
self.tulvenesVersion = VERSION;
