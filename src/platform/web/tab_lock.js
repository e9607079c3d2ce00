// One tab at a time. Every tab of the game shares one save in the browser's storage, so only the
// tab that holds the page's lock (Web Locks) may read or write it: FS.syncfs, the one way the page
// touches that storage, waits for the lock and refuses once it is gone. A tab that finds the game
// open elsewhere says so over the whole page and offers to play here; taking over asks the other
// tab to stop, which it does after its last save is written, and says so in turn.
(function () {
  var kLock = 'bubble-siege';
  var kWaitBeforeTelling = 700;  // a reloaded page's lock can take a moment to be let go
  var kStealAfter = 3000;        // a tab that does not answer (frozen in the background) loses the lock anyway
  var state = 'waiting';         // 'waiting', 'held', 'stopped'
  var whenHeld = [];
  var release = null;            // lets go of the lock
  var queued = null;             // aborts the waiting request
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('bubble-siege-tabs') : null;
  var overlay = null;

  function show(title, line, button) {
    if (!overlay) {
      overlay = Module['bsPageNotice']({
        id: 'bs-other-tab', z: 20, gap: 18, fontPx: 20, background: '#0e1226',
        html: '<div class="title" style="font-size:24px"></div><div class="line" style="font-weight:400;' +
          'max-width:26em"></div><button style="font:600 20px sans-serif; padding:12px 28px; border:0;' +
          'border-radius:12px; background:#4a7dff; color:#fff"></button>'
      });
    }
    overlay.querySelector('.title').textContent = title;
    overlay.querySelector('.line').textContent = line;
    var b = overlay.querySelector('button');
    b.textContent = button.text;
    b.disabled = false;
    b.onclick = function () { b.disabled = true; button.action(); };
    overlay.style.display = 'flex';
  }
  function hide() { if (overlay) overlay.style.display = 'none'; }

  function granted(lock) {
    if (state === 'stopped') return undefined;  // a stale request; let the lock go at once
    state = 'held';
    hide();
    console.log('This tab plays Bubble Siege');
    var list = whenHeld;
    whenHeld = [];
    list.forEach(function (f) { f(); });
    return new Promise(function (resolve) { release = resolve; });
  }

  // Waits for the lock; after a short while says that another tab has it (and goes on waiting:
  // when that tab closes, this one plays).
  function request(options) {
    var told = setTimeout(function () {
      if (state !== 'waiting') return;
      show('Bubble Siege is open in another tab',
           'The game plays in one tab at a time, so that its progress is kept in one place.',
           { text: 'Play here', action: takeOver });
    }, kWaitBeforeTelling);
    if (!options.steal && typeof AbortController === 'function') {
      queued = new AbortController();
      options.signal = queued.signal;
    }
    return navigator.locks.request(kLock, options, function (lock) {
      clearTimeout(told);
      return granted(lock);
    }).catch(function (err) {
      // Another tab took the lock without waiting for this one to finish.
      if (err && err.name === 'AbortError' && state === 'held') stop(false);
    });
  }

  function takeOver() {
    if (channel) channel.postMessage('take-over');
    setTimeout(function () {
      if (state !== 'waiting') return;
      if (queued) queued.abort();
      request({ steal: true });
    }, kStealAfter);
  }

  // Stops this tab's game for good: no more frames, no more sound and, once `flush` has written the
  // last save, no more use of the browser's storage.
  function stop(flush) {
    if (state !== 'held') return;
    if (typeof calledRun !== 'undefined' && calledRun) {
      Module['pauseMainLoop']();
    } else {
      addRunDependency('bs-tab-stopped');  // never removed: the game does not start here
    }
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext) sdl.audioContext.suspend();
    var waited = 0;
    (function finish() {
      if (flush && Module['bsPersistPending'] && Module['bsPersistPending']() && waited < kStealAfter) {
        waited += 50;
        setTimeout(finish, 50);
        return;
      }
      state = 'stopped';
      if (release) release();
      console.log('Bubble Siege stopped in this tab: another tab plays it now');
      show('Bubble Siege is playing in another tab',
           'This tab has stopped, and its progress went with the game to the other tab.',
           { text: 'Play here', action: function () {
             sessionStorage.setItem('bs-take-over', '1');
             location.reload();
           } });
    })();
  }

  if (channel) channel.onmessage = function (e) { if (e.data === 'take-over') stop(true); };

  if (!navigator.locks) {
    state = 'held';  // no Web Locks (an old browser, or a page not served securely): as before
  } else if (sessionStorage.getItem('bs-take-over')) {
    sessionStorage.removeItem('bs-take-over');
    request({});
    takeOver();
  } else {
    request({});
  }

  // FS is defined by then, and no preRun has read the save yet.
  Module['preInit'] = (Module['preInit'] || []).concat(function () {
    var syncfs = FS.syncfs;
    FS.syncfs = function (populate, callback) {
      if (typeof populate === 'function') {
        callback = populate;
        populate = false;
      }
      if (state === 'held') {
        syncfs(populate, callback);
      } else if (state === 'waiting') {
        whenHeld.push(function () { FS.syncfs(populate, callback); });
      } else if (!populate) {
        callback(new Error('the game plays in another tab now'));
      }
      // A read in a stopped tab never finishes, so its game never starts.
    };
  });
})();
