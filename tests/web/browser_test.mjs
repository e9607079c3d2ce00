// Plays the web build in headless Chromium the way a phone does: real touch events from the
// DevTools protocol, the event log read from the console, reloads to prove the save stays, a
// display of 120 and 90 Hz, the on-screen keyboard's typing, a second tab, a phone turned
// sideways, and a start with the network gone.
//
//   node tests/web/browser_test.mjs WEB_DIR [SHOT_DIR]
//
// WEB_DIR is build/web; with SHOT_DIR the menu, the battle, the keyboard over the shop, the second
// tab, the sideways hint and the offline start are saved there as PNG pictures.
// BS_WEB_HOLD_SECONDS (default 3) is how long the finger fires in the battle.
// Prints the load time and the frame-time figures; exits 1 when a check failed.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve, chromiumArgs } from './web_server.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : '';
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });
const chromium = process.env.BS_CHROMIUM || '/usr/bin/chromium';
// How long the finger is held in the battle; longer runs give steadier frame figures.
const holdSteps = Math.max(1, Math.round((Number(process.env.BS_WEB_HOLD_SECONDS) || 3) / 0.15));

// A phone in portrait: 412 x 915 CSS pixels, as many Android phones report.
const kPhone = { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// In the game's 1080 x 1920 screen (y down): the home screen's Levels and Shop buttons, level
// button 1 on the page Levels opens, and the shop's gemstone field and Exchange button.
const kLevelsButton = { x: 310, y: 628 };  // the foot of Levels, over level button 1 once its page is up
const kShopButton = { x: 790, y: 745 };
const kLevelButton1 = { x: 310, y: 628 };
const kGemstoneField = { x: 740, y: 640 };
const kExchangeButton = { x: 540, y: 1040 };
// Where a held finger steers the ship in a battle, and two points far apart to swing it between.
const kFirePoint = { x: 540, y: 1500 };
const kSwing = [{ x: 130, y: 400 }, { x: 950, y: 1600 }];
const saveFile = '/libsdl/BubbleSiege/BubbleSiege/BubbleSiegeSave.save';

// Before the page's own scripts: an animation-frame scheduler of the rate the test sets (the
// tab's sessionStorage 'bs-test-hz'; none is the display's own), and a count of the vibrations.
function pageHooks() {
  const own = window.requestAnimationFrame.bind(window);
  window.bsTestFrames = 0;
  window.bsTestFrameRate = Number(sessionStorage.getItem('bs-test-hz')) || 0;
  window.requestAnimationFrame = (callback) => {
    window.bsTestFrames += 1;
    const hz = window.bsTestFrameRate;
    if (!hz) return own(callback);
    const period = 1000 / hz;
    const now = performance.now();
    return setTimeout(() => callback(performance.now()), Math.ceil((now + 0.5) / period) * period - now);
  };
  window.bsTestVibrations = 0;
  navigator.vibrate = () => { window.bsTestVibrations += 1; return true; };
}

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passed += 1;
  else failed += 1;
  return ok;
}

// The page's console: game events (JSON lines, with the moment they came) and the other lines.
class Console {
  constructor(page) {
    this.events = [];
    this.lines = [];
    this.waiters = [];
    page.on('console', (msg) => this.add(msg.text()));
    page.on('pageerror', (err) => this.add(`page error: ${err.message}`));
  }
  add(text) {
    this.lines.push(text);
    if (text.startsWith('{"frame"')) {
      try { this.events.push({ ...JSON.parse(text), at: Date.now() }); } catch { /* a broken line is not an event */ }
    }
    this.waiters = this.waiters.filter((w) => !w());
  }
  reset() { this.events.length = 0; this.lines.length = 0; }
  // Resolves with the first event `match` accepts, or null after `ms`.
  waitFor(match, ms) { return this.waitIn(this.events, match, ms); }
  // The same for the other lines: by their exact text, or any line a RegExp matches.
  waitForLine(text, ms) {
    return this.waitIn(this.lines, (l) => (text instanceof RegExp ? text.test(l) : l === text), ms);
  }
  waitIn(list, match, ms) {
    return new Promise((resolve) => {
      const found = () => {
        const e = list.find(match);
        if (e) resolve(e);
        return !!e;
      };
      if (found()) return;
      this.waiters.push(found);
      setTimeout(() => resolve(null), ms);
    });
  }
}

// The game's logical point as a CSS pixel of the page: the canvas fills the window and the
// portrait screen is letterboxed inside, as on the desktop.
async function toPage(page, p) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const scale = Math.min(box.w / 1080, box.h / 1920);
  return { x: box.x + (box.w - 1080 * scale) / 2 + p.x * scale, y: box.y + (box.h - 1920 * scale) / 2 + p.y * scale };
}
async function tap(page, p) {
  const at = await toPage(page, p);
  await page.touchscreen.tap(at.x, at.y);
}

const sceneIs = (name) => (e) => e.event === 'scene_loaded' && e.scene === name;
const buttonIs = (name) => (e) => e.event === 'button' && e.name === name;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const shot = async (page, name) => { if (shotDir) await page.screenshot({ path: path.join(shotDir, name) }); };
const readSave = (page) => page.evaluate((p) => {
  try { return new TextDecoder().decode(Module.FS.readFile(p)); } catch { return null; }
}, saveFile);
const persisted = (page) => page.waitForFunction(() => !Module.bsPersistPending(), { timeout: 5000 });
const shown = (page, id) => page.evaluate((i) => {
  const e = document.getElementById(i);
  return !!e && getComputedStyle(e).display !== 'none';
}, id);

// From the menu into a battle of slot 1, up to its first wave.
async function startBattle(page, log) {
  await tap(page, kLevelsButton);
  if (!(await log.waitFor(buttonIs('LevelsButton'), 5000))) return false;
  await sleep(400);  // the page grows in
  await tap(page, kLevelButton1);
  return !!(await log.waitFor(sceneIs('Scenes/Game'), 10000)) && !!(await log.waitFor((e) => e.event === 'wave_spawned', 15000));
}

// A new battle under an animation-frame scheduler of `hz` (0: the display's own): from its start
// the finger swings the ship between two far points faster than it can follow, so it moves a full
// step every game frame, and it fires. Nothing hinders the ship in the first second (the first wave
// comes after it, at the top); later ones may be slowed by the wave's drops, never sped up.
async function battleRates(page, log, url, hz) {
  await page.evaluate((r) => sessionStorage.setItem('bs-test-hz', String(r)), hz);
  log.reset();
  // The ship swings through the wave: no contact may end the battle before the last second.
  await page.goto(`${url}&invulnerable`, { waitUntil: 'domcontentloaded' });
  if (!(await log.waitFor(sceneIs('Scenes/Main'), 20000))) return 'no menu';
  await sleep(300);
  await tap(page, kLevelsButton);
  if (!(await log.waitFor(buttonIs('LevelsButton'), 5000))) return 'no levels page';
  await sleep(400);
  await tap(page, kLevelButton1);
  if (!(await log.waitFor(sceneIs('Scenes/Game'), 10000))) return 'no battle';
  // The finger goes down on the ship, so its offset is none and both points are on the field.
  const a = await toPage(page, kSwing[0]);
  const b = await toPage(page, kSwing[1]);
  const start = await toPage(page, kFirePoint);
  await page.touchscreen.touchStart(start.x, start.y);
  const frames0 = await page.evaluate(() => window.bsTestFrames);
  const t0 = Date.now();
  for (let i = 0; Date.now() - t0 < 3300; ++i) {
    const p = i % 2 ? b : a;  // a first: the farther from where the ship starts
    await page.touchscreen.touchMove(p.x, p.y);
    // Quicker than the ship crosses half the way (60 ms at 2 units a frame).
    await sleep(10);
  }
  const displayHz = ((await page.evaluate(() => window.bsTestFrames)) - frames0) / ((Date.now() - t0) / 1000);
  // A second cut short by the lift is reported after it: only the whole ones count.
  const lifted = Date.now();
  await page.touchscreen.touchEnd();
  await page.evaluate(() => sessionStorage.removeItem('bs-test-hz'));
  const shots = log.events.filter((e) => e.event === 'shots' && e.at < lifted);
  const moved = log.events.filter((e) => e.event === 'ship_moved' && e.at < lifted);
  const span = shots.length >= 2 ? [shots[0], shots[shots.length - 1]] : null;
  return {
    displayHz,
    framesPerGameSecond: span ? (span[1].frame - span[0].frame) / (span[1].time - span[0].time) : NaN,
    gameSecondsPerSecond: span ? (span[1].time - span[0].time) / ((span[1].at - span[0].at) / 1000) : NaN,
    shots: shots.map((e) => e.count),
    drag: moved.map((e) => e.distance),
  };
}

// A page the player switches away from, or leaves, may be ended without another frame: a save
// still waiting is written at once. A battle paused before its first save keeps that save
// waiting for good, so only the page's going away can write it.
async function pendingSaveWhenHidden(page, log, index) {
  const ways = {
    'hidden': () => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    },
    'left (pagehide)': () => window.dispatchEvent(new PageTransitionEvent('pagehide')),
  };
  for (const [way, leave] of Object.entries(ways)) {
    const data = `/tmp/bs-hidden-${way.length}`;
    log.reset();
    await page.goto(`${index}?events&level=1&press=PauseButton@10&data-dir=${data}`, { waitUntil: 'domcontentloaded' });
    if (!check(await log.waitFor((e) => e.event === 'paused', 20000), `the battle paused before its first save (${way})`)) continue;
    const saved = () => page.evaluate((p) => { try { return Module.FS.readFile(p).length > 0; } catch { return false; } },
                                      `${data}/BubbleSiegeSave.save`);
    const before = await saved();
    await page.evaluate(leave);
    const flushed = await log.waitFor((e) => e.event === 'save_flushed' && e.reason === 'page_hidden', 5000);
    check(!before && flushed && (await saved()), `a page ${way} writes the waiting save`);
  }
  log.reset();
  await page.goto(`${index}?events`, { waitUntil: 'domcontentloaded' });
  await log.waitFor(sceneIs('Scenes/Main'), 20000);
}

async function main() {
  const server = await serve(webDir);
  const url = server.url('index.html?events');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bs-browser-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile,
                                           args: chromiumArgs() });
  try {
    const newPage = async () => {
      const p = await browser.newPage();
      await p.emulate({ viewport: kPhone, userAgent: (await browser.userAgent()) + ' Mobile' });
      await p.evaluateOnNewDocument(pageHooks);
      return p;
    };
    let page = await newPage();
    let log = new Console(page);
    const encodings = {};
    page.on('response', (r) => { encodings[path.basename(new URL(r.url()).pathname)] = r.headers()['content-encoding']; });

    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const menu = await log.waitFor(sceneIs('Scenes/Main'), 20000);
    const menuMs = Date.now() - t0;
    // Timings are reported, not checked: a busy machine must not fail the test.
    if (!check(menu, `the menu is on screen (${menuMs} ms after the page started loading)`)) {
      console.log(log.lines.slice(-20).join('\n'));
      return;
    }
    check(encodings['bubble-siege.wasm'] === 'br' && encodings['bubble-siege.data'] === 'br',
          `the page's files come precompressed (wasm ${encodings['bubble-siege.wasm']}, data ${encodings['bubble-siege.data']})`);
    await sleep(500);
    await shot(page, 'menu.png');

    // Installable as an app that opens on its own, upright.
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    const manifest = JSON.parse(fs.readFileSync(path.join(webDir, 'manifest.json'), 'utf8'));
    check(installabilityErrors.length === 0 && manifest.display === 'standalone' && manifest.orientation === 'portrait',
          `the page can be installed, standalone and upright (${installabilityErrors.map((e) => e.errorId).join(', ') || 'no errors'})`);

    const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    // Headless Chromium lets pages play at once; a phone's browser holds the sound back until
    // a gesture, which is this suspended state.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    const silentBefore = await audioState();
    await tap(page, kLevelsButton);
    if (!check(await log.waitFor(buttonIs('LevelsButton'), 5000), 'a touch on Levels opens the levels page')) return;
    await sleep(400);  // the page grows in
    // Level button 1 sits where Levels was: a mouse copy of the touch would press it too.
    check(log.events.filter((e) => e.event === 'button').length === 1, 'one touch is one press (no mouse copy of it)');
    await tap(page, kLevelButton1);
    const battle = await log.waitFor(sceneIs('Scenes/Game'), 10000);
    if (!check(battle, 'a touch on level button 1 opened the battle')) {
      console.log(log.lines.slice(-20).join('\n'));
      return;
    }
    check(silentBefore === 'suspended' && (await audioState()) === 'running',
          `sound waits for the first touch and starts with it (${silentBefore}, then ${await audioState()})`);
    check(log.events.some((e) => e.event === 'music' && e.theme === 'MenuTheme') &&
          log.events.some((e) => e.event === 'music' && e.theme === 'BattleTheme'),
          'the menu and the battle each start their theme');
    // What SDL hands the browser's audio graph, listened to for a second of the battle's start.
    const level = await page.evaluate(async () => {
      const ctx = Module.SDL2.audioContext;
      const analyser = ctx.createAnalyser();
      analyser.fftSize = 2048;
      Module.SDL2.audio.scriptProcessorNode.connect(analyser);
      const buf = new Float32Array(analyser.fftSize);
      let peak = 0;
      for (let i = 0; i < 20; ++i) {
        await new Promise((r) => setTimeout(r, 50));
        analyser.getFloatTimeDomainData(buf);
        for (const v of buf) peak = Math.max(peak, Math.abs(v));
      }
      return peak;
    });
    check(level > 0.05 && !log.lines.some((l) => l.includes('not loaded')),
          `the battle's music plays in the browser (peak ${level.toFixed(2)})`);
    check(await log.waitFor((e) => e.event === 'wave_spawned', 15000), 'the first wave came');

    // Hold a finger on the field: the ship follows it and fires.
    const hold = await toPage(page, kFirePoint);
    await page.evaluate(() => Module.bsResetFrameStats());
    await page.touchscreen.touchStart(hold.x, hold.y);
    for (let i = 0; i < holdSteps; ++i) {
      await sleep(150);
      await page.touchscreen.touchMove(hold.x + (i % 2 ? 30 : -30), hold.y);
    }
    const shots = await log.waitFor((e) => e.event === 'shots' && e.count > 0, 5000);
    await shot(page, 'battle.png');
    await page.touchscreen.touchEnd();
    check(shots, 'a held finger fires');
    const stats = await page.evaluate(() => Module.bsFrameStats());
    const f = (s) => `p50 ${s.p50.toFixed(1)}, p90 ${s.p90.toFixed(1)}, p99 ${s.p99.toFixed(1)}, max ${s.max.toFixed(1)} ms`;
    console.log(`frames in the battle: ${stats.work.count}; work per frame ${f(stats.work)}; between frames ${f(stats.interval)}`);

    // Keys play too: 1 is the first skill.
    await page.keyboard.press('Digit1', { delay: 100 });
    check(await log.waitFor((e) => e.event === 'skill' && e.state === 'on', 3000), 'the 1 key switches a skill on');
    check((await page.evaluate(() => window.bsTestVibrations)) > 0, 'pops vibrate the phone through navigator.vibrate');

    // The phone turns sideways in the battle: a hint to turn it back, and the battle pauses.
    await page.setViewport({ ...kPhone, width: kPhone.height, height: kPhone.width });
    const paused = await log.waitFor((e) => e.event === 'paused', 3000);
    check(paused && log.events.some((e) => e.event === 'focus_lost') && (await shown(page, 'bs-turn-hint')),
          'turned sideways, the page asks to turn the phone and the battle pauses');
    await shot(page, 'turn-hint.png');
    await page.setViewport(kPhone);
    await sleep(300);
    check(!(await shown(page, 'bs-turn-hint')), 'upright again, the hint is gone');

    // The save the game wrote must be in IndexedDB before the reload and read back after it.
    const before = await readSave(page);
    if (!check(before !== null && (await log.waitForLine('Saved', 5000)), 'the game wrote its save file')) return;
    await persisted(page);
    log.reset();
    await page.reload({ waitUntil: 'domcontentloaded' });
    check(await log.waitFor(sceneIs('Scenes/Main'), 20000), 'the menu is back after the reload');
    check(await log.waitForLine('Loaded', 5000), 'the game loaded its save after the reload');
    check((await readSave(page)) === before, 'the save after the reload is the one written before it');

    // The game keeps 60 steps a second on a display of any rate: the same shots a second and
    // drag speed as at 60 Hz, and game time going as fast as real time.
    const rates = {};
    for (const hz of [0, 120, 90]) rates[hz] = await battleRates(page, log, url, hz);
    const base = rates[0];
    // Each second's figure is at most the 60 Hz one (the wave's drops, or a finger late on a busy
    // machine, may slow the ship), and the best one comes close to it.
    const asAt60 = (list, value) => list.length > 0 && Math.max(...list) >= 0.9 * value &&
                                    list.every((v) => v <= value * 1.02 + 1);
    for (const hz of [120, 90]) {
      const r = rates[hz];
      const why = [base, r].find((x) => typeof x === 'string');
      if (!check(!why, `battles at 60 and ${hz} Hz started${why ? ` (${why})` : ''}`)) continue;
      console.log(`at ${hz} Hz (the scheduler ran ${r.displayHz.toFixed(0)} a second): ${r.framesPerGameSecond.toFixed(1)} game` +
                  ` frames a game second, ${r.gameSecondsPerSecond.toFixed(2)} game seconds a second, shots a second` +
                  ` ${r.shots} (at 60 Hz ${base.shots}), drag ${r.drag} (at 60 Hz ${base.drag}) units a second`);
      // A busy machine runs the scheduler slower than asked; clearly faster than 60 Hz still shows it.
      check(r.displayHz > 75 && Math.abs(r.framesPerGameSecond - 60) < 0.5 && r.gameSecondsPerSecond > 0.85 &&
            r.gameSecondsPerSecond < 1.15 && asAt60(r.shots, base.shots[0]) && asAt60(base.shots, 60) &&
            asAt60(r.drag, 120) && asAt60(base.drag, 120),
            `at ${hz} Hz the battle runs as at 60 Hz: game time, shots a second and drag speed`);
    }
    log.reset();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await log.waitFor(sceneIs('Scenes/Main'), 20000);

    // The gemstone field as a phone types into it: a tap opens a real input over it (numeric
    // keyboard), the keyboard's text goes through the field's filter, and the exchange is made.
    await tap(page, kShopButton);
    await log.waitFor(buttonIs('ShopButton'), 5000);
    await sleep(400);
    await tap(page, kGemstoneField);
    const field = await page.waitForFunction(() => {
      const e = document.activeElement;
      return e && e.id === 'bs-text-field' ? { mode: e.inputMode, box: e.getBoundingClientRect().toJSON() } : null;
    }, { timeout: 3000 }).then((h) => h.jsonValue(), () => null);
    const fieldAt = await toPage(page, kGemstoneField);
    check(field && field.mode === 'numeric' && Math.abs(field.box.x + field.box.width / 2 - fieldAt.x) < 3 &&
          Math.abs(field.box.y + field.box.height / 2 - fieldAt.y) < 3,
          'a tap on the gemstone field focuses a numeric input over it');
    await cdp.send('Input.insertText', { text: '3x' });
    const typed = await page.waitForFunction(() => document.getElementById('bs-text-field').value === '3', { timeout: 3000 })
      .then(() => true, () => false);
    check(typed, 'typed text reaches the field through its filter (digits only)');
    await shot(page, 'keyboard-shop.png');
    // Done (the keyboard's Enter) closes it; a tap on the field opens it again with the text.
    await page.keyboard.press('Enter');
    const closed = await page.waitForFunction(() => document.getElementById('bs-text-field').style.display === 'none',
                                              { timeout: 3000 }).then(() => true, () => false);
    await tap(page, kGemstoneField);
    const reopened = await page.waitForFunction(() => {
      const e = document.activeElement;
      return e && e.id === 'bs-text-field' && e.value === '3';
    }, { timeout: 3000 }).then(() => true, () => false);
    check(closed && reopened, 'Done closes the keyboard, and the field opens it again with its text');
    const gemstones = (save) => Number((/playerBlueGemstone[^0-9]*([0-9.]+)/.exec(save || '') || [])[1]);
    const gemsBefore = gemstones(await readSave(page));
    log.reset();
    await tap(page, kExchangeButton);
    await log.waitFor(buttonIs('BuyMoneyButton'), 3000);
    await log.waitForLine('Saved', 5000);
    const exchanged = await readSave(page);
    check(gemstones(exchanged) === gemsBefore - 3 && !(await shown(page, 'bs-text-field')),
          `the exchange spends the typed gemstones and closes the keyboard (${gemsBefore}, then ${gemstones(exchanged)})`);
    await persisted(page);

    // A second tab of the game waits and says so; taking over stops the first tab, and the second
    // goes on from the first one's last save.
    const second = await newPage();
    const secondLog = new Console(second);
    await second.goto(url, { waitUntil: 'domcontentloaded' });
    await sleep(2500);
    check((await shown(second, 'bs-other-tab')) && !secondLog.events.some(sceneIs('Scenes/Main')),
          'a second tab shows that the game is open in another tab, and does not start it');
    await shot(second, 'second-tab.png');
    await second.click('#bs-other-tab button');
    const took = await secondLog.waitFor(sceneIs('Scenes/Main'), 20000);
    check(took && (await log.waitForLine(/stopped in this tab/, 1000)) && (await shown(page, 'bs-other-tab')),
          'taking over starts the game in the second tab, and the first stops and says so');
    check((await readSave(second)) === exchanged, "the second tab goes on from the first tab's last save");
    const refused = await page.evaluate(() => { Module.bsPersist(); return true; })
      .then(() => log.waitForLine(/could not be written.*another tab/, 3000));
    check(refused, 'the stopped tab no longer writes the save');
    await page.close();
    page = second;
    log = secondLog;

    // A damaged save is set aside, and the set-aside copy is in the browser's storage too.
    await page.evaluate((p) => { Module.FS.writeFile(p, 'not a save'); Module.bsPersist(); }, saveFile);
    await persisted(page);
    const folder = saveFile.slice(0, saveFile.lastIndexOf('/'));
    const setAside = async () => {
      await log.waitFor(sceneIs('Scenes/Main'), 20000);
      await persisted(page);
      return page.evaluate((d) => Module.FS.readdir(d).filter((n) => n.includes('.unreadable-')), folder);
    };
    log.reset();
    await page.reload({ waitUntil: 'domcontentloaded' });
    const warned = await log.waitForLine(/could not be read.*moved it to/, 10000);
    check(warned && (await setAside()).length === 1, 'a damaged save is set aside with a message');
    // The player is told in the banner, and the last good copy is what they play on.
    const told = await log.waitFor((e) => e.event === 'save_damaged', 10000);
    check(told && told.restored && told.message === 'Your last save was damaged. An earlier save was loaded.',
          `the banner says an earlier save was loaded (${told ? told.message : 'nothing told'})`);
    log.reset();
    await page.reload({ waitUntil: 'domcontentloaded' });
    check((await setAside()).length === 1, 'the set-aside save is still there after another reload');

    await pendingSaveWhenHidden(page, log, server.url('index.html'));

    // A wide desktop window (no touch screen): the canvas follows it, the menu stays letterboxed
    // in it, no hint to turn anything, and the mouse plays.
    // Puppeteer reloads the page for a viewport without touch.
    log.reset();
    await page.setViewport({ width: kPhone.height, height: kPhone.width, deviceScaleFactor: 1 });
    await log.waitFor(sceneIs('Scenes/Main'), 20000);
    const turned = await page.waitForFunction(() => {
      const c = document.getElementById('canvas');
      return c.width === Math.round(innerWidth * devicePixelRatio) && c.height === Math.round(innerHeight * devicePixelRatio);
    }, { timeout: 5000 }).then(() => true, () => false);
    check(turned && !(await shown(page, 'bs-turn-hint')), 'the canvas follows a wide desktop window, with no hint to turn it');
    await shot(page, 'menu-landscape.png');
    const click = await toPage(page, kLevelsButton);
    await page.mouse.click(click.x, click.y, { delay: 100 });  // as long as a person's click
    check(await log.waitFor(buttonIs('LevelsButton'), 5000), 'a mouse click on Levels opens the levels page in the wide window');
    log.reset();
    await page.setViewport(kPhone);
    await log.waitFor(sceneIs('Scenes/Main'), 20000);

    // Offline: the service worker kept the page, so with the server gone it starts and plays.
    const kept = await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 })
      .then(() => true, () => false);
    check(kept, 'a service worker keeps the page');
    await server.stop();
    log.reset();
    await page.reload({ waitUntil: 'domcontentloaded' });
    const offlineMenu = await log.waitFor(sceneIs('Scenes/Main'), 20000);
    await sleep(500);
    await shot(page, 'offline-start.png');
    check(offlineMenu && (await startBattle(page, log)), 'offline, the page starts and plays to the first wave');
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  () => {
    console.log(`browser: ${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
  },
  (err) => {
    console.error(err);
    process.exit(1);
  },
);
