// Runs in the page before the game starts.

// The data folder lives in the browser's IndexedDB. SDL keeps it under /libsdl in the browser,
// so that folder is the persistent one; it is read back before the game starts.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('bs-saved-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Saved data could not be read from the browser: ' + err);
    removeRunDependency('bs-saved-data');
  });
});

// Writes the data folder back to IndexedDB. Called after every write; a write while one is on
// its way is folded into one more round afterwards.
(function () {
  var busy = false, again = false;
  function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('Saved data could not be written to the browser: ' + err);
      if (again) { again = false; persist(); }
    });
  }
  Module['bsPersist'] = persist;
  Module['bsPersistPending'] = function () { return busy || again; };
  window.addEventListener('pagehide', persist);
})();

// Browsers start sound only after a user gesture; touchend, not touchstart, counts as one.
['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
  window.addEventListener(type, function () {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }, true);
});

// The page's frame counter: the time each frame's work takes and the time between frames.
(function () {
  var work = [], gaps = [], started = 0, last = 0;
  var keep = 3600;
  Module['preMainLoop'] = function () { started = performance.now(); };
  Module['postMainLoop'] = function () {
    var now = performance.now();
    work.push(now - started);
    if (last) gaps.push(started - last);
    last = started;
    if (work.length > keep) work.shift();
    if (gaps.length > keep) gaps.shift();
  };
  function percentiles(list) {
    var s = list.slice().sort(function (a, b) { return a - b; });
    function at(p) { return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : 0; }
    return { count: s.length, p50: at(0.5), p90: at(0.9), p99: at(0.99), max: s.length ? s[s.length - 1] : 0 };
  }
  // Frame statistics in milliseconds since the last reset, for tests and the curious.
  Module['bsFrameStats'] = function () { return { work: percentiles(work), interval: percentiles(gaps) }; };
  Module['bsResetFrameStats'] = function () { work = []; gaps = []; last = 0; };
})();

// A notice over the whole page in the game's colours, hidden until shown: the other-tab notice
// and the turn hint.
Module['bsPageNotice'] = function (o) {
  var panel = document.createElement('div');
  panel.id = o.id;
  panel.style.cssText = 'position:fixed; inset:0; z-index:' + o.z + '; display:none; flex-direction:column;' +
    'align-items:center; justify-content:center; gap:' + o.gap + 'px; padding:24px; box-sizing:border-box;' +
    'background:' + o.background + '; color:#fff3c8; font:600 ' + o.fontPx + 'px sans-serif; text-align:center;' +
    'touch-action:manipulation;';
  panel.innerHTML = o.html;
  document.body.appendChild(panel);
  return panel;
};
