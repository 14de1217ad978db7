// Keeps the page's files so the game starts and plays offline after its first load. The
// build writes its stamp below (scripts/web/stamp): a new build replaces the old copy.
"use strict";
const BUILD = "@BUILD@";
const CACHE = "lumiray-" + BUILD;
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("lumiray-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The page's own files come from the copy (the query of index.html?script=… aside); the
// game's online requests (news, the form, user data) always go to the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!FILES.includes(name) && !(request.mode === "navigate" && name === "index.html")) return;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(name).then((hit) => hit || fetch(request))));
});
