// Times the web build's first visit on an emulated mobile link: from the address to the menu,
// with a fresh browser profile each run (nothing cached), served as tests/web/web_server.mjs does.
//
//   node tests/web/load_time.mjs WEB_DIR [KBIT_PER_S] [LATENCY_MS] [RUNS]   (defaults 9000 70 3)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve, chromiumArgs } from './web_server.mjs';

const webDir = path.resolve(process.argv[2] || 'build/web');
const kbit = Number(process.argv[3] || 9000);
const latency = Number(process.argv[4] || 70);
const runs = Number(process.argv[5] || 3);
const kPhone = { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

async function once(server) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bs-load-'));
  const browser = await puppeteer.launch({ executablePath: process.env.BS_CHROMIUM || '/usr/bin/chromium',
                                           headless: true, userDataDir: profile, args: chromiumArgs() });
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: kPhone, userAgent: (await browser.userAgent()) + ' Mobile' });
    const bytes = kbit * 1000 / 8;
    await page.emulateNetworkConditions({ download: bytes, upload: bytes, latency });
    const menu = new Promise((resolve) => page.on('console', (m) => {
      if (m.text().includes('"scene":"Scenes/Main"')) resolve();
    }));
    server.counts.bytes = 0;
    const t0 = Date.now();
    await page.goto(server.url('index.html?events'), { waitUntil: 'domcontentloaded' });
    await Promise.race([menu, new Promise((_, reject) => setTimeout(() => reject(new Error('no menu in 120 s')), 120000))]);
    return { ms: Date.now() - t0, bytes: server.counts.bytes };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const server = await serve(webDir);
try {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const r = await once(server);
    times.push(r.ms);
    console.log(`run ${i + 1}: menu after ${r.ms} ms, ${r.bytes} bytes sent`);
  }
  times.sort((a, b) => a - b);
  console.log(`load: median ${times[Math.floor(times.length / 2)]} ms to the menu on ${kbit} kbit/s, ${latency} ms`);
} finally {
  await server.stop();
}
