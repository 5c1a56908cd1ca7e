// Keeps the page's files so that it opens and plays without the network.
// The build puts three lines before this one: self.DEALWISE_BUILD, a name
// made from the files' contents, self.DEALWISE_FILES, the page's files to
// keep, and self.DEALWISE_GAMES, the files of each of the game's builds. The
// page names the build it runs (service-worker.js?game=NAME), and only that
// one is kept. Each build of the site keeps its files under its own name;
// once a new build's worker is in place the older builds' files are dropped,
// so a new build replaces the old one on the first visit after it went up.
'use strict';

const CACHE = 'dealwise-' + self.DEALWISE_BUILD;
const PREFIX = 'dealwise-';
// Every build of the game when the page named none it has.
const GAME_FILES = self.DEALWISE_GAMES[new URL(self.location.href).searchParams.get('game')] ||
    [].concat(...Object.values(self.DEALWISE_GAMES));

self.addEventListener('install', (event) => {
  // Past the browser's own cache, which may still hold the older build.
  const requests = self.DEALWISE_FILES.concat(GAME_FILES)
      .map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names
          .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
          .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The kept files answer first; the address's settings (?letters=st) do not
// make another file, and the folder itself is its index.html.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true })
        .then((kept) => kept || (request.mode === 'navigate' ? cache.match('index.html') : null))
        .then((kept) => kept || fetch(request))));
});
