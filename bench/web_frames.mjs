// The browser build's frame work (update and draw, `Module.bsFrameStats()`) in headless Chromium
// with the CPU slowed down, on a phone-sized canvas, for battles the built-in pilot plays or,
// with BS_WEB_REPLAYS, for the replays bench/draw_times.sh recorded (the same frames every run,
// and no pilot's work in them).
//
//   node bench/web_frames.mjs WEB_DIR [SECONDS]
//
// Run by bench/web_frames.sh, which puts puppeteer-core beside it. BS_WEB_THROTTLE (default 4)
// is the CPU slow-down; BS_WEB_SCENES picks scenes by name (default all of them);
// BS_WEB_REPLAYS is draw_times.sh's work folder (rec-SCENE/replays/*.bsreplay); BS_WEB_SHOTS a
// folder for a screenshot of each scene at the end; BS_WEB_PROFILE=MS samples the page while it
// measures and lists where the frames of more than MS milliseconds spent their time (names
// need a build linked with --profiling-funcs).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webDir = path.resolve(process.argv[2] || 'build/web');
const seconds = Number(process.argv[3]) || 10;
const throttle = Number(process.env.BS_WEB_THROTTLE) || 4;
const chromium = process.env.BS_CHROMIUM || '/usr/bin/chromium';
// 432 x 768 CSS pixels at 2.5 device pixels each: a 1080 x 1920 canvas.
const kPhone = { width: 432, height: 768, deviceScaleFactor: 2.5, isMobile: true, hasTouch: true };
const kScenes = [
  { name: 'slot1', query: 'level=1&seed=1&autoplay' },
  { name: 'slot8', query: 'level=8&seed=1&autoplay&ads=none' },
  { name: 'boss07', query: 'boss=5&seed=1&autoplay&invulnerable' },
];
const kOrigin = 'http://bubble-siege.test';
const replays = process.env.BS_WEB_REPLAYS ? path.resolve(process.env.BS_WEB_REPLAYS) : '';

// The replay's bytes, written into the page's files before the game starts.
function replayScript(scene) {
  const folder = path.join(replays, `rec-${scene.name}`, 'replays');
  const file = fs.readdirSync(folder).find((f) => f.endsWith('.bsreplay'));
  if (!file) throw new Error(`no replay in ${folder}`);
  const bytes = fs.readFileSync(path.join(folder, file)).toString('base64');
  return `<script>Module.preRun = (Module.preRun || []).concat(function () {
    FS.writeFile('/bench.bsreplay', Uint8Array.from(atob('${bytes}'), function (c) { return c.charCodeAt(0); }));
  });</script>`;
}
const wanted = (process.env.BS_WEB_SCENES || '').split(/[ ,]+/).filter(Boolean);

// The page's files come straight from WEB_DIR through request interception: no server to run.
async function servePage(page, scene) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.json': 'application/json', '.png': 'image/png' };
  await page.setRequestInterception(true);
  page.on('request', (req) => {
    const url = new URL(req.url());
    if (url.origin !== kOrigin) return req.continue();
    const file = path.join(webDir, decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html');
    if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file)) return req.respond({ status: 404, body: '' });
    let body = fs.readFileSync(file);
    if (replays && path.basename(file) === 'index.html')
      body = body.toString().replace('<script src="bubble-siege.js"', `${replayScript(scene)}<script src="bubble-siege.js"`);
    return req.respond({ status: 200, contentType: types[path.extname(file)] || 'application/octet-stream', body });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const f = (s) => `p50 ${s.p50.toFixed(2)}, p90 ${s.p90.toFixed(2)}, p99 ${s.p99.toFixed(2)}, max ${s.max.toFixed(1)} ms`;

async function measure(browser, scene) {
  const page = await browser.newPage();
  try {
    await servePage(page, scene);
    await page.emulate({ viewport: kPhone, userAgent: (await browser.userAgent()) + ' Mobile' });
    const query = replays ? 'replay=/bench.bsreplay' : scene.query;
    await page.goto(`${kOrigin}/index.html?${query}`, { waitUntil: 'domcontentloaded' });
    // The event log would slow every frame down (it goes to the console), so the battle is
    // known to run by its frames: a direct start goes into the battle at once.
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.bsFrameStats &&
                                     Module.bsFrameStats().work.count > 60, { timeout: 30000 });
    await page.emulateCPUThrottling(throttle);
    await sleep(2000);  // the first pictures and texts are made
    await page.evaluate(() => Module.bsResetFrameStats());
    const cdp = process.env.BS_WEB_PROFILE ? await page.createCDPSession() : null;
    if (cdp) {
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
      await cdp.send('Profiler.start');
    }
    await sleep(seconds * 1000);
    const stats = await page.evaluate(() => Module.bsFrameStats());
    if (cdp) printSlowFrames((await cdp.send('Profiler.stop')).profile, Number(process.env.BS_WEB_PROFILE));
    const canvas = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
    if (process.env.BS_WEB_SHOTS) {
      fs.mkdirSync(process.env.BS_WEB_SHOTS, { recursive: true });
      await page.screenshot({ path: path.join(process.env.BS_WEB_SHOTS, `${scene.name}.png`) });
    }
    console.log(`${scene.name.padEnd(7)} canvas ${canvas}, ${stats.work.count} frames; work ${f(stats.work)}; ` +
                `between frames p50 ${stats.interval.p50.toFixed(1)}, p99 ${stats.interval.p99.toFixed(1)} ms`);
  } finally {
    await page.close();
  }
}

// A frame is a run of samples inside the main loop's callback; for the slow ones, the share of
// their time each function (with what it calls) took.
function printSlowFrames(profile, slowMs) {
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const stack = (id) => {
    const names = new Set();
    for (let x = id; x !== undefined; x = parent.get(x)) names.add(nodes.get(x).callFrame.functionName || '(anonymous)');
    return names;
  };
  const frames = [];
  let frame = null;
  profile.samples.forEach((id, i) => {
    const names = stack(id);
    if (!names.has('Browser_mainLoop_runner')) {
      frame = null;
      return;
    }
    if (!frame) frames.push((frame = { ms: 0, names: new Map() }));
    const ms = (profile.timeDeltas[i + 1] ?? profile.timeDeltas[i]) / 1000;
    frame.ms += ms;
    for (const n of names) frame.names.set(n, (frame.names.get(n) || 0) + ms);
  });
  const slow = frames.filter((f) => f.ms > slowMs);
  const total = slow.reduce((t, f) => t + f.ms, 0);
  const shares = new Map();
  for (const f of slow) for (const [n, ms] of f.names) shares.set(n, (shares.get(n) || 0) + ms);
  console.log(`  ${slow.length} of ${frames.length} sampled frames over ${slowMs} ms; where their time went:`);
  for (const [n, ms] of [...shares].sort((a, b) => b[1] - a[1]).slice(0, 40))
    console.log(`  ${((100 * ms) / total).toFixed(1).padStart(5)} % ${n.slice(0, 110)}`);
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bs-web-frames-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  try {
    console.log(`CPU slowed down ${throttle}x, ${seconds} s a scene, ${replays ? 'replays' : 'the pilot playing'}`);
    for (const scene of kScenes) if (!wanted.length || wanted.includes(scene.name)) await measure(browser, scene);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
