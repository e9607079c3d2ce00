// Plays the web build in headless Chromium the way a phone does: real touch events from the
// DevTools protocol, the event log read from the console, and a reload to prove the save stays.
//
//   node tests/web/browser_test.mjs WEB_DIR [SHOT_DIR]
//
// WEB_DIR is build/web; with SHOT_DIR the menu and the battle are saved there as PNG pictures.
// BS_WEB_HOLD_SECONDS (default 3) is how long the finger fires in the battle.
// Prints the load time and the frame-time figures; exits 1 when a check failed.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webDir = path.resolve(process.argv[2] || 'build/web');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : '';
if (shotDir) fs.mkdirSync(shotDir, { recursive: true });
const chromium = process.env.BS_CHROMIUM || '/usr/bin/chromium';
// How long the finger is held in the battle; longer runs give steadier frame figures.
const holdSteps = Math.max(1, Math.round((Number(process.env.BS_WEB_HOLD_SECONDS) || 3) / 0.15));

// A phone in portrait: 412 x 915 CSS pixels, as many Android phones report.
const kPhone = { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
// In the game's 1080 x 1920 screen (y down): the home screen's Levels button, and level
// button 1 on the page it opens.
const kLevelsButton = { x: 290, y: 580 };
const kLevelButton1 = { x: 310, y: 580 };
// Where a held finger steers the ship in a battle.
const kFirePoint = { x: 540, y: 1500 };

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.json': 'application/json', '.png': 'image/png', '.data': 'application/octet-stream' };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passed += 1;
  else failed += 1;
  return ok;
}

// The page's console: game events (JSON lines) and the game's other lines.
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
      try { this.events.push(JSON.parse(text)); } catch { /* a broken line is not an event */ }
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

const sceneIs = (name) => (e) => e.event === 'scene_loaded' && e.scene === name;
const buttonIs = (name) => (e) => e.event === 'button' && e.name === name;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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
  const url = `http://127.0.0.1:${server.address().port}/index.html?events`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bs-browser-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    // Root in CI needs --no-sandbox, a container's small /dev/shm the other; WebGL runs on
    // SwiftShader without a GPU.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: kPhone, userAgent: (await browser.userAgent()) + ' Mobile' });
    const log = new Console(page);

    const t0 = Date.now();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const menu = await log.waitFor(sceneIs('Scenes/Main'), 20000);
    const menuMs = Date.now() - t0;
    // Timings are reported, not checked: a busy machine must not fail the test.
    if (!check(menu, `the menu is on screen (${menuMs} ms after the page started loading)`)) {
      console.log(log.lines.slice(-20).join('\n'));
      return;
    }
    await sleep(500);
    if (shotDir) await page.screenshot({ path: path.join(shotDir, 'menu.png') });

    const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    // Headless Chromium lets pages play at once; a phone's browser holds the sound back until
    // a gesture, which is this suspended state.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    const silentBefore = await audioState();
    const levels = await toPage(page, kLevelsButton);
    await page.touchscreen.tap(levels.x, levels.y);
    if (!check(await log.waitFor(buttonIs('LevelsButton'), 5000), 'a touch on Levels opens the levels page')) return;
    await sleep(400);  // the page grows in
    // Level button 1 sits where Levels was: a mouse copy of the touch would press it too.
    check(log.events.filter((e) => e.event === 'button').length === 1, 'one touch is one press (no mouse copy of it)');
    const tap = await toPage(page, kLevelButton1);
    await page.touchscreen.tap(tap.x, tap.y);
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
    if (shotDir) await page.screenshot({ path: path.join(shotDir, 'battle.png') });
    await page.touchscreen.touchEnd();
    check(shots, 'a held finger fires');
    // Keys play too: 1 is the first skill.
    await page.keyboard.press('Digit1', { delay: 100 });
    check(await log.waitFor((e) => e.event === 'skill' && e.state === 'on', 3000), 'the 1 key switches a skill on');
    const stats = await page.evaluate(() => Module.bsFrameStats());
    const f = (s) => `p50 ${s.p50.toFixed(1)}, p90 ${s.p90.toFixed(1)}, p99 ${s.p99.toFixed(1)}, max ${s.max.toFixed(1)} ms`;
    console.log(`frames in the battle: ${stats.work.count}; work per frame ${f(stats.work)}; between frames ${f(stats.interval)}`);

    // The save the game wrote must be in IndexedDB before the reload and read back after it.
    const saveFile = '/libsdl/BubbleSiege/BubbleSiege/BubbleSiegeSave.save';
    const readSave = () => page.evaluate((p) => {
      try { return new TextDecoder().decode(Module.FS.readFile(p)); } catch { return null; }
    }, saveFile);
    const before = await readSave();
    if (!check(before !== null && (await log.waitForLine('Saved', 5000)), 'the game wrote its save file')) return;
    await page.waitForFunction(() => !Module.bsPersistPending(), { timeout: 5000 });
    log.reset();
    await page.reload({ waitUntil: 'domcontentloaded' });
    check(await log.waitFor(sceneIs('Scenes/Main'), 20000), 'the menu is back after the reload');
    check(await log.waitForLine('Loaded', 5000), 'the game loaded its save after the reload');
    check((await readSave()) === before, 'the save after the reload is the one written before it');

    // A damaged save is set aside, and the set-aside copy is in the browser's storage too.
    await page.evaluate((p) => { Module.FS.writeFile(p, 'not a save'); Module.bsPersist(); }, saveFile);
    await page.waitForFunction(() => !Module.bsPersistPending(), { timeout: 5000 });
    const folder = saveFile.slice(0, saveFile.lastIndexOf('/'));
    const setAside = async () => {
      await log.waitFor(sceneIs('Scenes/Main'), 20000);
      await page.waitForFunction(() => !Module.bsPersistPending(), { timeout: 5000 });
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

    await pendingSaveWhenHidden(page, log, `http://127.0.0.1:${server.address().port}/index.html`);

    // The phone turns: the canvas follows the window and the menu stays letterboxed in it.
    await page.setViewport({ ...kPhone, width: kPhone.height, height: kPhone.width });
    const turned = await page.waitForFunction(() => {
      const c = document.getElementById('canvas');
      return c.width === Math.round(innerWidth * devicePixelRatio) && c.height === Math.round(innerHeight * devicePixelRatio);
    }, { timeout: 5000 }).then(() => true, () => false);
    check(turned, 'the canvas follows the turned window');
    if (shotDir) await page.screenshot({ path: path.join(shotDir, 'menu-landscape.png') });
    // A wide window is also a desktop browser's: there the mouse plays.
    const click = await toPage(page, kLevelsButton);
    await page.mouse.click(click.x, click.y, { delay: 100 });  // as long as a person's click
    check(await log.waitFor(buttonIs('LevelsButton'), 5000), 'a mouse click on Levels opens the levels page in the wide window');
  } finally {
    await browser.close();
    server.close();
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
