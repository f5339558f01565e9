#!/usr/bin/env node
// Serves the web bundle (a folder of files) over HTTP with the isolation headers that the
// bundle's threads need (cross-origin isolated: SharedArrayBuffer), each file compressed where
// the bundle holds its .br or .gz twin (tools/web/pack.js) and the browser takes it, with a tag
// that lets a browser revalidate what it holds (304).
//
//   node tools/web/serve.js --root build/web/dist [--port 8080] [--host 127.0.0.1] [--seconds N]
//
// Loopback unless --host says otherwise; GET and HEAD only; only regular files inside the root
// (no "..", no symbolic link leading out of it); at most kMaxConnections at once; with --seconds
// the server ends by itself after that long. The tests load it as a module (createServer) and add
// routes of their own in front of the files.

'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const kMaxConnections = 64;
const kRequestTimeoutMs = 30000;

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.wav': 'audio/wav',
  '.mp3': 'audio/mpeg',
  '.ogg': 'audio/ogg',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

/// Headers on every answer: isolation for the page, and open reading for a page of another
/// origin (the tests serve the catalogue from a second server).
function commonHeaders() {
  return {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cross-Origin-Resource-Policy': 'cross-origin',
    'Access-Control-Allow-Origin': '*',
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
}

/// The file under `root` that `urlPath` names, or null when it names none (or lies outside).
function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  if (decoded.endsWith('/')) decoded += 'index.html';
  const full = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  let real;
  try {
    real = fs.realpathSync(full);
  } catch {
    return null;
  }
  const realRoot = fs.realpathSync(root);
  if (real !== realRoot && !real.startsWith(realRoot + path.sep)) return null;
  try {
    if (!fs.statSync(real).isFile()) return null;
  } catch {
    return null;
  }
  return real;
}

/// The compressed twin of `file` that the request's Accept-Encoding takes (brotli before gzip):
/// `file`.br or `file`.gz beside it, written by tools/web/pack.js and not older than the file;
/// null when there is none.
function compressedTwin(file, stat, acceptEncoding) {
  const accepted = acceptEncoding.split(',').map((part) => part.trim().split(';')[0].toLowerCase());
  for (const [encoding, ext] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!accepted.includes(encoding)) continue;
    try {
      const twin = fs.statSync(file + ext);
      if (twin.isFile() && twin.mtimeMs >= stat.mtimeMs) return { file: file + ext, size: twin.size, encoding };
    } catch { /* none */ }
  }
  return null;
}

/// A server of the files under `root`. `routes` (optional) maps a path to a handler
/// (req, res, headers) that answers instead of the files; `log` (optional) hears one line per
/// request.
function createServer({ root, routes = {}, log = null }) {
  const server = http.createServer((req, res) => {
    const headers = commonHeaders();
    const urlPath = (req.url || '/').split('?')[0];
    if (log) log(`${req.method} ${req.url}`);
    const route = routes[urlPath];
    if (route) {
      route(req, res, headers);
      return;
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { ...headers, Allow: 'GET, HEAD' });
      res.end();
      return;
    }
    const file = root ? resolveFile(root, urlPath) : null;
    if (!file) {
      res.writeHead(404, { ...headers, 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    const type = kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream';
    const stat = fs.statSync(file);
    // Revalidation ("no-cache"): an unchanged file is answered with its tag alone.
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const cache = { ETag: tag, 'Last-Modified': stat.mtime.toUTCString() };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, { ...headers, ...cache });
      res.end();
      return;
    }
    const twin = compressedTwin(file, stat, req.headers['accept-encoding'] || '');
    const sent = twin ? twin.file : file;
    res.writeHead(200, {
      ...headers, ...cache, 'Content-Type': type, 'Content-Length': twin ? twin.size : stat.size,
      Vary: 'Accept-Encoding', ...(twin ? { 'Content-Encoding': twin.encoding } : {}),
    });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    fs.createReadStream(sent).pipe(res);
  });
  server.maxConnections = kMaxConnections;
  server.requestTimeout = kRequestTimeoutMs;
  server.headersTimeout = kRequestTimeoutMs;
  return server;
}

/// Listens on `host`:`port` (0: any free port); resolves to the port taken.
function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server.address().port));
  });
}

function parseArgs(argv) {
  const options = { root: null, port: 8080, host: '127.0.0.1', seconds: 0 };
  for (let i = 0; i < argv.length; ++i) {
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${argv[i]} wants a value`);
      return argv[++i];
    };
    switch (argv[i]) {
      case '--root': options.root = value(); break;
      case '--port': options.port = Number(value()); break;
      case '--host': options.host = value(); break;
      case '--seconds': options.seconds = Number(value()); break;
      default: throw new Error(`unknown option ${argv[i]}`);
    }
  }
  if (!options.root) throw new Error('--root DIR is needed');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
    throw new Error('--port wants a number from 0 to 65535');
  }
  if (!(options.seconds >= 0)) throw new Error('--seconds wants a number of seconds');
  return options;
}

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (e) {
    process.stderr.write(`serve: ${e.message}\n`);
    process.exit(2);
  }
  if (!fs.existsSync(path.join(options.root, 'index.html'))) {
    process.stderr.write(`serve: no index.html in ${options.root}\n`);
    process.exit(2);
  }
  const server = createServer({ root: options.root });
  const port = await listen(server, options.port, options.host);
  const shown = options.host.includes(':') ? `[${options.host}]` : options.host;
  process.stdout.write(`Serving ${options.root} on http://${shown}:${port}/ (Ctrl+C ends)\n`);
  if (options.host !== '127.0.0.1' && options.host !== 'localhost' && options.host !== '::1') {
    process.stdout.write('Note: browsers allow the microphone only on a secure origin; ' +
                         'on another machine open it through localhost (e.g. adb reverse) ' +
                         'or allow the address as secure in the browser\'s flags.\n');
  }
  if (options.seconds > 0) setTimeout(() => process.exit(0), options.seconds * 1000).unref();
}

module.exports = { createServer, listen, resolveFile, commonHeaders };

if (require.main === module) main();
