// The on-screen keyboard: while the game edits one of its text fields, a real input element lies
// over the field, so a phone opens its keyboard for it. The game draws the field itself; the input
// is see-through and only takes the typing, which the game reads back every frame and passes
// through the field's own filter (web_text_field.cpp).
(function () {
  var input = null;
  var typed = null;      // the input's text, when it changed since the game last took it
  var done = false;      // Done, Enter or leaving the input: the game ends the editing
  var quiet = false;     // the game itself hides the input: that blur is no "done"
  var box = null;        // the field in logical pixels: x, y, w, h and the logical screen's size
  var fingers = 0;

  function make() {
    input = document.createElement('input');
    input.type = 'text';
    input.id = 'bs-text-field';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('enterkeyhint', 'done');
    input.style.cssText = 'position:fixed; display:none; margin:0; padding:0; border:0; outline:none;' +
      'background:transparent; color:transparent; caret-color:transparent; font-size:16px; z-index:5;' +
      'touch-action:manipulation; -webkit-user-select:text; user-select:text;';
    input.addEventListener('input', function () { typed = input.value; });
    input.addEventListener('blur', function () { if (!quiet) done = true; });
    // Keys typed here are text for the field, not the game's own keys.
    ['keydown', 'keypress', 'keyup'].forEach(function (type) {
      input.addEventListener(type, function (e) {
        e.stopPropagation();
        if (type === 'keydown' && (e.key === 'Enter' || e.key === 'Escape')) {
          e.preventDefault();
          input.blur();
        }
      });
    });
    document.body.appendChild(input);
  }

  function place() {
    if (!input || !box) return;
    var r = Module['canvas'].getBoundingClientRect();
    var scale = Math.min(r.width / box.screenW, r.height / box.screenH);
    var left = r.left + (r.width - box.screenW * scale) / 2, top = r.top + (r.height - box.screenH * scale) / 2;
    input.style.left = (left + box.x * scale) + 'px';
    input.style.top = (top + box.y * scale) + 'px';
    input.style.width = (box.w * scale) + 'px';
    input.style.height = (box.h * scale) + 'px';
  }
  window.addEventListener('resize', place);

  // A phone opens its keyboard only for a focus inside a touch's own handler, and the game sees
  // the tap only in its next frame: a touch still down waits for its lift.
  function focusNow() {
    if (input && input.style.display !== 'none' && document.activeElement !== input) input.focus();
  }
  window.addEventListener('touchstart', function (e) { fingers = e.touches.length; }, true);
  ['touchend', 'touchcancel'].forEach(function (type) {
    window.addEventListener(type, function (e) {
      fingers = e.touches.length;
      if (fingers === 0) focusNow();
    }, true);
  });

  Module['bsTextField'] = {
    show: function (x, y, w, h, screenW, screenH, digitsOnly, limit, text) {
      if (!input) make();
      box = { x: x, y: y, w: w, h: h, screenW: screenW, screenH: screenH };
      input.inputMode = digitsOnly ? 'numeric' : 'text';
      if (digitsOnly) input.setAttribute('pattern', '[0-9]*'); else input.removeAttribute('pattern');
      input.maxLength = limit;
      input.value = text;
      typed = null;
      done = false;
      input.style.display = 'block';
      place();
      if (fingers === 0) focusNow();
    },
    move: function (x, y, w, h) {
      if (!box) return;
      box.x = x; box.y = y; box.w = w; box.h = h;
      place();
    },
    set: function (text) {
      if (!input) return;
      input.value = text;
      typed = null;
    },
    hide: function () {
      if (!input) return;
      quiet = true;
      input.blur();
      quiet = false;
      input.style.display = 'none';
      // The game reads keys from the whole page again, as after the page loaded.
      Module['canvas'].focus();
      box = null;
      typed = null;
      done = false;
    },
    // The typed text's length in UTF-8 bytes, or -1 when nothing new was typed.
    typedLength: function () { return typed === null ? -1 : lengthBytesUTF8(typed); },
    takeTyped: function (buffer, size) {
      stringToUTF8(typed === null ? '' : typed, buffer, size);
      typed = null;
    },
    takeDone: function () {
      var d = done;
      done = false;
      return d;
    }
  };
})();
