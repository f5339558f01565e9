// The web tests' driver: a loopback server of the bundle, Debian's headless chromium started
// with a fake camera and a WAV file as its microphone, and the page steered over the DevTools
// protocol (chrome-remote-interface). Everything it starts is bounded in time and ended by
// close().

'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const CDP = require('chrome-remote-interface');
const { createServer, listen } = require('../../tools/web/serve.js');

const kChromium = process.env.MOCHI_CHROMIUM || '/usr/bin/chromium';
const kLaunchTimeoutMs = 30000;

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/// Rejects after `ms` with `what` unless `promise` settles first.
function within(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${ms} ms`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

/// A loopback server of `root` (plus `routes`), ended after `seconds` at the latest.
async function startServer({ root, routes = {}, seconds = 600, log = null }) {
  const server = createServer({ root, routes, log });
  const port = await listen(server, 0, '127.0.0.1');
  const sockets = new Set();
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  const timer = setTimeout(() => server.close(), seconds * 1000);
  timer.unref();
  return {
    port,
    url: `http://127.0.0.1:${port}/`,
    close: () =>
      new Promise((resolve) => {
        clearTimeout(timer);
        for (const s of sockets) s.destroy();
        server.close(() => resolve());
      }),
  };
}

/// Starts chromium headless. `micWav`: the fake microphone's sound; `userDataDir`: the profile
/// (kept across launches to test what survives a browser restart); `size`: the window in CSS
/// pixels; `scale`: the device pixel ratio.
async function launchChromium({ micWav = null, userDataDir = null, size = [540, 960], scale = 1,
                                seconds = 600, extraArgs = [] } = {}) {
  const profile = userDataDir || fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-chromium-'));
  const args = [
    '--headless=new',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-gpu-sandbox',
    '--disable-extensions',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--mute-audio',
    '--use-fake-ui-for-media-stream',
    '--use-fake-device-for-media-stream',
    '--autoplay-policy=no-user-gesture-required',
    '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader',
    `--user-data-dir=${profile}`,
    `--window-size=${size[0]},${size[1]}`,
    `--force-device-scale-factor=${scale}`,
    '--remote-debugging-port=0',
    ...extraArgs,
  ];
  if (micWav) args.push(`--use-file-for-fake-audio-capture=${micWav}`);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  // Its own process group: chromium's helpers (zygote, renderer, GPU) end with it.
  const child = spawn(kChromium, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const killGroup = (signal) => {
    try { process.kill(-child.pid, signal); } catch { /* already gone */ }
  };
  let stderr = '';
  const endpoint = await within(
    new Promise((resolve, reject) => {
      child.stderr.on('data', (chunk) => {
        stderr += chunk.toString();
        const m = stderr.match(/DevTools listening on (ws:\/\/[^\s]+)/);
        if (m) resolve(m[1]);
      });
      child.on('exit', (code) => reject(new Error(`chromium ended (${code}): ${stderr.slice(-2000)}`)));
    }),
    kLaunchTimeoutMs,
    'chromium start');
  const port = Number(new URL(endpoint).port);
  const killer = setTimeout(() => killGroup('SIGKILL'), seconds * 1000);
  killer.unref();
  const targets = await CDP.List({ host: '127.0.0.1', port });
  const page = targets.find((t) => t.type === 'page');
  const client = await CDP({ host: '127.0.0.1', port, target: page });
  const { Page, Runtime, Log } = client;
  await Promise.all([Page.enable(), Runtime.enable(), Log.enable()]);
  const console = [];
  Runtime.consoleAPICalled(({ type, args: values }) => {
    console.push(`${type}: ${values.map((v) => v.value ?? v.description ?? '').join(' ')}`);
  });
  Runtime.exceptionThrown(({ exceptionDetails }) => {
    const e = exceptionDetails.exception;
    console.push(`exception: ${(e && e.description) || exceptionDetails.text}`);
  });
  if (scale !== 1 || size) {
    await client.Emulation.setDeviceMetricsOverride({
      width: size[0], height: size[1], deviceScaleFactor: scale, mobile: false,
    });
  }
  await client.Emulation.setTouchEmulationEnabled({ enabled: true, maxTouchPoints: 5 });
  const browser = {
    client,
    console,
    profile,
    /// Loads `url` and waits for its load event.
    async goto(url, ms = 30000) {
      const loaded = Page.loadEventFired();
      await Page.navigate({ url });
      await within(loaded, ms, `load of ${url}`);
    },
    async reload(ms = 30000) {
      const loaded = Page.loadEventFired();
      await Page.reload({ ignoreCache: false });
      await within(loaded, ms, 'reload');
    },
    /// The value of a page expression (promises awaited); throws the page's exception.
    async eval(expression, ms = 30000) {
      const result = await within(
        Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true }), ms,
        `evaluation of ${expression.slice(0, 80)}`);
      if (result.exceptionDetails) {
        const e = result.exceptionDetails.exception;
        throw new Error(`page: ${(e && e.description) || result.exceptionDetails.text}`);
      }
      return result.result.value;
    },
    /// Polls `expression` until it is truthy; its value, or a throw after `ms`.
    async waitFor(expression, ms = 30000, every = 100) {
      const until = Date.now() + ms;
      for (;;) {
        const value = await this.eval(expression);
        if (value) return value;
        if (Date.now() > until) throw new Error(`still false after ${ms} ms: ${expression}`);
        await sleep(every);
      }
    },
    /// A tap by touch (not mouse) at CSS pixel (x, y), with `finger` as its identifier.
    async tap(x, y, finger = 0) {
      const point = [{ x, y, id: finger, radiusX: 4, radiusY: 4, force: 1 }];
      await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: point });
      await sleep(50);
      await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    },
    /// Touch points down, moved in `steps` to `to`, and lifted (several fingers at once).
    async touchPath(from, to, steps = 8) {
      const at = (t) => from.map((p, i) => ({
        x: p[0] + (to[i][0] - p[0]) * t, y: p[1] + (to[i][1] - p[1]) * t, id: i,
        radiusX: 4, radiusY: 4, force: 1,
      }));
      await client.Input.dispatchTouchEvent({ type: 'touchStart', touchPoints: at(0) });
      for (let s = 1; s <= steps; ++s) {
        await sleep(30);
        await client.Input.dispatchTouchEvent({ type: 'touchMove', touchPoints: at(s / steps) });
      }
      await sleep(30);
      await client.Input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
    },
    /// The browser's Back, as its button does it.
    async back() {
      const { currentIndex, entries } = await Page.getNavigationHistory();
      if (currentIndex < 1) throw new Error('no history entry to go back to');
      await Page.navigateToHistoryEntry({ entryId: entries[currentIndex - 1].id });
    },
    /// A PNG of the page's viewport, written to `file`.
    async screenshot(file) {
      const { data } = await Page.captureScreenshot({ format: 'png' });
      fs.writeFileSync(file, Buffer.from(data, 'base64'));
      return file;
    },
    async close() {
      clearTimeout(killer);
      try { await client.close(); } catch { /* already gone */ }
      const exited = new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
      killGroup('SIGTERM');
      await within(exited, 10000, 'chromium exit').catch(() => {});
      killGroup('SIGKILL');
      child.stderr.destroy();
      if (!userDataDir) fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
    },
  };
  return browser;
}

/// A touch on the object at a scene path of the app in `browser`, where the app says it can be
/// pressed once it stands still (panels slide in). Returns the point touched.
async function touchWhenStill(browser, scenePath, ms = 10000) {
  const where = `mochi.pressPoint(${JSON.stringify(scenePath)})`;
  let at = await browser.waitFor(where, ms);
  for (const until = Date.now() + 5000; Date.now() < until;) {
    await sleep(150);
    const now = await browser.eval(where);
    if (now && now[0] === at[0] && now[1] === at[1]) break;
    at = now || at;
  }
  await browser.tap(at[0], at[1]);
  return at;
}

module.exports = { startServer, launchChromium, sleep, within, touchWhenStill };
