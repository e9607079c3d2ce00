// The page's files, kept for offline play. tools/web.sh writes the build's hash and file list in;
// a new build brings a new hash and so a cache of its own, which replaces the old one once every
// file of it is in.
const kCache = 'bubble-siege-@BUILD_HASH@';
const kFiles = [@FILES@];

self.addEventListener('install', (event) => {
  // 'no-cache' asks the server whether a file changed, so no stale copy joins a new build's cache.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('bubble-siege-') && k !== kCache)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // The address carries the development options (?level=1&autoplay): the page is the same.
    const hit = await cache.match(request, { ignoreSearch: true }) ||
                (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return hit || fetch(request);
  })());
});
