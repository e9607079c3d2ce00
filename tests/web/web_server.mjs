// A static server for the web build on 127.0.0.1, as a real host would serve it: the
// precompressed .br or .gz copy when the browser accepts it, the file itself otherwise, and an
// ETag for each file.
// `stop()` closes every open connection too, so the page is really offline afterwards.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.json': 'application/manifest+json', '.png': 'image/png', '.data': 'application/octet-stream' };
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

export async function serve(dir) {
  const sockets = new Set();
  const counts = { bytes: 0, requests: 0 };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    // A validator, so that the service worker's own download of the files after the first visit
    // is answered "not modified" from the browser's cache.
    const stat = fs.statSync(file);
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, { ETag: etag }).end();
      return;
    }
    const accepted = String(req.headers['accept-encoding'] || '').split(/\s*,\s*/).map((e) => e.split(';')[0]);
    const headers = { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream', 'Vary': 'Accept-Encoding',
                      'Cache-Control': 'no-cache', ETag: etag };
    let sent = file;
    for (const [encoding, suffix] of kEncodings) {
      if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
        sent = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    headers['Content-Length'] = fs.statSync(sent).size;
    counts.bytes += headers['Content-Length'];
    counts.requests += 1;
    res.writeHead(200, headers);
    fs.createReadStream(sent).pipe(res);
  });
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: (page) => `http://127.0.0.1:${server.address().port}/${page}`,
    counts,
    stop: () => new Promise((resolve) => {
      server.close(() => resolve());
      for (const s of sockets) s.destroy();
    }),
  };
}

// Headless Chromium with a fresh profile; root (a CI container) needs --no-sandbox.
export function chromiumArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
                '--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}
