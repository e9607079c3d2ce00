// Offline play: once the game runs (so its own downloads come first), a service worker (sw.js)
// keeps the page's files for the next visit, network or not.
Module['postRun'] = (Module['postRun'] || []).concat(function () {
  if (!('serviceWorker' in navigator)) return;  // a page not served securely
  navigator.serviceWorker.register('sw.js').catch(function (err) {
    console.warn('The game cannot be kept for offline play: ' + err);
  });
});
