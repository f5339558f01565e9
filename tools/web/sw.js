// The web bundle's service worker (tools/web/pack.js writes it into the bundle as sw.js, with
// the bundle's version and file list): it keeps every file of the bundle in the browser's cache
// under that version, so a second visit starts from the cache, with no network at all. A new
// build has another version: its worker fetches the new files beside the old ones and takes over
// once no page of the old version is open (the next start of the app), so that a page running
// never gets a package of another build; then the caches of the old versions are dropped.
'use strict';

const kVersion = '__MOCHI_VERSION__';
const kFiles = ['__MOCHI_FILES__'];
const kCache = `mochi-${kVersion}`;

self.addEventListener('install', (event) => {
  // The files go through the HTTP cache: what the page has just fetched is revalidated, not
  // fetched again.
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('mochi-') && key !== kCache)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

/// The bundle's file that `request` asks for ("index.html" for the page itself, whatever its
/// address's query), or null for anything else (the network answers those).
function bundleFile(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return null;
  const scope = new URL(self.registration.scope).pathname;
  if (!url.pathname.startsWith(scope)) return null;
  let file = url.pathname.slice(scope.length);
  if (request.mode === 'navigate' && (file === '' || file === 'mochi.html')) file = 'index.html';
  return kFiles.includes(file) ? file : null;
}

self.addEventListener('fetch', (event) => {
  const file = bundleFile(event.request);
  if (!file) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(file))
    .then((hit) => hit || fetch(event.request)));
});
