// The browser build's frame work (update and draw, `Module.bsFrameStats()`) in headless Chromium
// with the CPU slowed down, on a phone-sized canvas, for battles the built-in pilot plays.
//
//   node bench/web_frames.mjs WEB_DIR [SECONDS]
//
// Run by bench/web_frames.sh, which puts puppeteer-core beside it. BS_WEB_THROTTLE (default 4)
// is the CPU slow-down; BS_WEB_SCENES picks scenes by name (default all of them).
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
const wanted = (process.env.BS_WEB_SCENES || '').split(/[ ,]+/).filter(Boolean);

// The page's files come straight from WEB_DIR through request interception: no server to run.
async function servePage(page) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.json': 'application/json', '.png': 'image/png' };
  await page.setRequestInterception(true);
  page.on('request', (req) => {
    const url = new URL(req.url());
    if (url.origin !== kOrigin) return req.continue();
    const file = path.join(webDir, decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html');
    if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file)) return req.respond({ status: 404, body: '' });
    return req.respond({ status: 200, contentType: types[path.extname(file)] || 'application/octet-stream',
                         body: fs.readFileSync(file) });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const f = (s) => `p50 ${s.p50.toFixed(2)}, p90 ${s.p90.toFixed(2)}, p99 ${s.p99.toFixed(2)}, max ${s.max.toFixed(1)} ms`;

async function measure(browser, scene) {
  const page = await browser.newPage();
  try {
    await servePage(page);
    await page.emulate({ viewport: kPhone, userAgent: (await browser.userAgent()) + ' Mobile' });
    await page.goto(`${kOrigin}/index.html?${scene.query}`, { waitUntil: 'domcontentloaded' });
    // The event log would slow every frame down (it goes to the console), so the battle is
    // known to run by its frames: a direct start goes into the battle at once.
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.bsFrameStats &&
                                     Module.bsFrameStats().work.count > 60, { timeout: 30000 });
    await page.emulateCPUThrottling(throttle);
    await sleep(2000);  // the first pictures and texts are made
    await page.evaluate(() => Module.bsResetFrameStats());
    await sleep(seconds * 1000);
    const stats = await page.evaluate(() => Module.bsFrameStats());
    const canvas = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
    console.log(`${scene.name.padEnd(7)} canvas ${canvas}, ${stats.work.count} frames; work ${f(stats.work)}; ` +
                `between frames p50 ${stats.interval.p50.toFixed(1)}, p99 ${stats.interval.p99.toFixed(1)} ms`);
  } finally {
    await page.close();
  }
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
    console.log(`CPU slowed down ${throttle}x, ${seconds} s a scene`);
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
