// A phone held sideways shows the upright game as a narrow strip: a hint over it asks to turn the
// phone, and a running battle pauses (the game reads the turn as a focus loss, see turn_hint.cpp).
// A tap on the hint puts it away until the next turn, for a tablet that stays sideways. Only touch
// screens get it: a wide desktop window plays as it is.
(function () {
  var sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse)');
  var hint = null;
  var turned = false;  // the game has not seen this turn yet

  function make() {
    // A phone outline with an arrow turning it upright.
    hint = Module['bsPageNotice']({
      id: 'bs-turn-hint', z: 10, gap: 14, fontPx: 22, background: 'rgba(14,18,38,0.86)',
      html: '<svg width="96" height="96" viewBox="0 0 96 96" fill="none" stroke="#fff3c8" stroke-width="5"' +
        ' stroke-linecap="round" stroke-linejoin="round"><rect x="32" y="10" width="32" height="56" rx="6"/>' +
        '<path d="M44 58h8"/><path d="M16 70a34 34 0 0 0 34 18"/><path d="M44 80l7 8-9 5"/></svg>' +
        '<div>Turn your phone</div><div style="font-weight:400; font-size:16px">Bubble Siege plays upright.' +
        ' Tap here to play sideways anyway.</div>'
    });
    hint.addEventListener('click', function () { hint.style.display = 'none'; });
  }

  function update() {
    if (!hint) make();
    if (sideways.matches && hint.style.display === 'none') turned = true;
    hint.style.display = sideways.matches ? 'flex' : 'none';
  }
  if (sideways.addEventListener) sideways.addEventListener('change', update);
  else sideways.addListener(update);
  // The first check waits for the page's body.
  if (document.body) update();
  else window.addEventListener('DOMContentLoaded', update);

  // Whether the phone turned sideways since the game last asked.
  Module['bsTakeTurned'] = function () {
    var t = turned;
    turned = false;
    return t;
  };
})();
