// The web bundle's size and first start: what a cold load transfers before the first frame, the
// packages that arrive after it (a room's before the room opens), and a second visit that starts
// from the browser's cache with the server gone.
//
//   cmake --build --preset web --target mochi && (cd tests/web && npm ci && node --test)
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, launchChromium, sleep } = require('./driver.js');
const images = require('./support.js');

const kRepo = path.resolve(__dirname, '../..');
const kDist = process.env.MOCHI_WEB_DIST || path.join(kRepo, 'build/web/dist');
const kOut = process.env.MOCHI_WEB_OUT || path.join(kRepo, 'build/web/test-output');
const kHasBundle = fs.existsSync(path.join(kDist, 'index.html'));
const kSkip = kHasBundle ? false : `no web bundle in ${kDist} (cmake --build --preset web)`;
const kSize = [540, 960];
const kScale = 2;
/// What a cold load may transfer before the first frame.
const kFirstFrameBudget = 8 * 1000 * 1000;

fs.mkdirSync(kOut, { recursive: true });

const kFirstStart =
    'wait 1\npress Canvas/PopUpAgeGate/Accept\nwait 0.8\npress Canvas/PopUpAnalytics/Cancel\n' +
    'expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n' +
    'expect scene TalkingScene\nwait 1\n';

/// Counts what the page transfers, by the DevTools protocol's network events: each finished
/// request's bytes on the wire (headers and the body as sent, compressed or not) at the wall
/// time it finished. `before(ms)` sums those finished by a wall time (ms since the epoch).
async function countTransfers(client) {
  const { Network } = client;
  const finished = [];
  const urls = new Map();
  let offset = null;  // wall seconds minus monotonic seconds
  Network.requestWillBeSent(({ requestId, request, timestamp, wallTime }) => {
    if (offset === null) offset = wallTime - timestamp;
    urls.set(requestId, request.url);
  });
  Network.loadingFinished(({ requestId, timestamp, encodedDataLength }) => {
    finished.push({ url: urls.get(requestId), at: timestamp, bytes: encodedDataLength });
  });
  // No disk or memory cache: a cold load.
  await Network.enable();
  await Network.setCacheDisabled({ cacheDisabled: true });
  return {
    finished,
    /// The wall time (ms since the epoch) at which a finished request ended.
    wallMs(f) { return (f.at + offset) * 1000; },
    before(wallMs) {
      return finished.filter((f) => this.wallMs(f) <= wallMs).reduce((sum, f) => sum + f.bytes, 0);
    },
    total() { return finished.reduce((sum, f) => sum + f.bytes, 0); },
  };
}

async function run(browser, script) {
  const result = await browser.eval(`mochi.run(${JSON.stringify(script)})`, 300000);
  for (const [name, data] of Object.entries(result.files)) {
    fs.writeFileSync(path.join(kOut, path.basename(name)), Buffer.from(data, 'base64'));
  }
  if (result.failures) {
    assert.fail(`${result.failures} script lines failed:\n--- log ---\n${result.log}`);
  }
  return result;
}

/// The share of a picture's pixels that differ from its commonest colour (0: one flat colour).
function busyShare(file) {
  const picture = images.readPng(file);
  const counts = new Map();
  const n = picture.width * picture.height;
  const key = (i) => {
    const at = i * picture.channels;
    return (picture.pixels[at] >> 3) << 10 | (picture.pixels[at + 1] >> 3) << 5 | picture.pixels[at + 2] >> 3;
  };
  for (let i = 0; i < n; ++i) counts.set(key(i), (counts.get(key(i)) || 0) + 1);
  return 1 - Math.max(...counts.values()) / n;
}

test('a cold load draws its first frame within 8 MB and fetches the rest after it',
     { skip: kSkip }, async () => {
  const server = await startServer({ root: kDist, seconds: 300 });
  const browser = await launchChromium({ size: kSize, scale: kScale, seconds: 300 });
  try {
    const transfers = await countTransfers(browser.client);
    await browser.goto(server.url, 60000);
    await browser.waitFor('window.mochi && mochi.firstFrameAt > 0', 60000, 20);
    const firstFrame = await browser.eval('performance.timeOrigin + mochi.firstFrameAt');
    // Every package in, the home scene's first.
    await browser.waitFor('Module.mochiPackages.list.length > 0 && Module.mochiPackages.list.every((p) => p.done)', 60000);
    const names = await browser.eval('Module.mochiPackages.list.map((p) => p.name)');
    // The browser's report of a request may come a little after the page has its answer.
    const packsSeen = () => transfers.finished.filter((f) => /\/packages\//.test(f.url));
    for (const until = Date.now() + 5000; packsSeen().length < names.length && Date.now() < until;) {
      await sleep(100);
    }
    const before = transfers.before(firstFrame);
    const packs = packsSeen();
    fs.writeFileSync(path.join(kOut, 'cold_load_transfers.json'), JSON.stringify({
      beforeFirstFrame: before, total: transfers.total(), requests: transfers.finished,
    }, null, 1));
    assert.ok(before > 1e6, `only ${before} bytes before the first frame: nothing counted`);
    assert.ok(before <= kFirstFrameBudget, `${(before / 1e6).toFixed(2)} MB before the first frame`);
    // The packages came after the first frame, one request each.
    assert.strictEqual(packs.length, names.length, JSON.stringify(packs.map((p) => p.url)));
    for (const f of packs) {
      assert.ok(transfers.wallMs(f) > firstFrame, `${f.url} was waited for by the first frame`);
    }
    const log = await browser.eval('mochi.logFrom(0)');
    assert.ok(log.indexOf('Resources: package home arrived') >= 0, log);
    // The splash's bar is full only once the home scene's package is in: the start goes on home.
    await browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 20000);
    await run(browser, kFirstStart);
    assert.doesNotMatch(await browser.eval('mochi.logFrom(0)'), /not found in the resources|Sprite sheet \S+ not found/);
  } finally {
    await browser.close();
    await server.close();
  }
});

test('a room visited before its package arrived waits for it, then shows its art',
     { skip: kSkip }, async () => {
  // The dance room's package is held back by the server until the room has been asked for.
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  let asked = 0;
  const routes = {
    '/packages/dance.pack': async (req, res, headers) => {
      ++asked;
      await released;
      const body = fs.readFileSync(path.join(kDist, 'packages/dance.pack'));
      res.writeHead(200, { ...headers, 'Content-Type': 'application/octet-stream',
                           'Content-Length': body.length });
      res.end(body);
    },
  };
  const server = await startServer({ root: kDist, routes, seconds: 300 });
  const browser = await launchChromium({ size: kSize, scale: kScale, seconds: 300 });
  try {
    await browser.goto(server.url, 60000);
    await browser.waitFor('window.mochi && mochi.started', 60000);
    await browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 20000);
    await run(browser, kFirstStart + 'press Canvas/HomeButtons/GamesButton\nwait 1\n' +
              'press Canvas/GameSelector/Rooms/Mochi_Dance\nexpect scene AdsScene\nwait 2\n');
    const waiting = await browser.eval('mochi.logFrom(0)');
    assert.match(waiting, /Scene 'Mochi_Dance' waits for its pictures and sounds to arrive/);
    assert.strictEqual(await browser.eval('mochi.activeScene()'), 'AdsScene');
    assert.ok(asked >= 1, 'the room\'s package was not asked for');
    // Meanwhile the transition scene stays on the screen, its curtain closed, under a bar.
    const shown = "(() => { const b = document.getElementById('mochi-waiting'); " +
                  "return !!b && b.style.display !== 'none'; })()";
    assert.ok(await browser.eval(shown), 'nothing says the room is on its way');
    await browser.screenshot(path.join(kOut, 'page_dance_waiting.png'));
    release();
    await run(browser, 'expect scene Mochi_Dance\nwait 2\nscreenshot web_dance_first_visit.png\n');
    assert.ok(!(await browser.eval(shown)), 'the bar stayed after the room opened');
    await browser.screenshot(path.join(kOut, 'page_dance_first_visit.png'));
    const log = await browser.eval('mochi.logFrom(0)');
    assert.match(log, /Resources: package dance arrived/);
    assert.doesNotMatch(log, /Sprite sheet \S+ not found|not found in the resources/);
    for (const shot of ['web_dance_first_visit.png', 'page_dance_first_visit.png']) {
      const busy = busyShare(path.join(kOut, shot));
      assert.ok(busy > 0.3, `${shot}: ${(busy * 100).toFixed(0)} % of it differs from one colour`);
    }
  } finally {
    release();
    await browser.close();
    await server.close();
  }
});

test('a second visit starts from the browser\'s cache with the server stopped and reaches home',
     { skip: kSkip }, async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-offline-'));
  const server = await startServer({ root: kDist, seconds: 300 });
  const browser = await launchChromium({ userDataDir: profile, size: kSize, scale: kScale,
                                         seconds: 300 });
  try {
    await browser.goto(server.url, 60000);
    await browser.waitFor('window.mochi && mochi.started', 60000);
    await browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 20000);
    await run(browser, kFirstStart);
    await browser.waitFor('mochi.synced()', 10000);
    // Every package in, and the service worker in charge of the page.
    await browser.waitFor('Module.mochiPackages.list.length > 0 && Module.mochiPackages.list.every((p) => p.done)', 60000);
    await browser.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)', 60000);
    await server.close();
    // The server is gone: the page, the module and every package come from the cache.
    await browser.reload(60000);
    await browser.waitFor('window.mochi && mochi.started', 60000);
    await run(browser, 'expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n' +
              'expect scene TalkingScene\nwait 1\nscreenshot web_home_offline.png\n');
    await browser.waitFor('Module.mochiPackages.list.length > 0 && Module.mochiPackages.list.every((p) => p.done)', 30000);
    const log = await browser.eval('mochi.logFrom(0)');
    assert.doesNotMatch(log, /could not be fetched|not found in the resources|Sprite sheet \S+ not found/);
    assert.ok(busyShare(path.join(kOut, 'web_home_offline.png')) > 0.3, 'the home scene is blank');
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
  }
});

test('a new build\'s service worker takes over at the next start and drops the old cache',
     { skip: kSkip }, async () => {
  // A copy of the bundle whose worker is then replaced, as a new build replaces it.
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-update-'));
  fs.cpSync(kDist, root, { recursive: true });
  const server = await startServer({ root, seconds: 300 });
  // A page left is gone, as a closed app is (the back-forward cache would keep it a client of the
  // old worker).
  const browser = await launchChromium({ size: kSize, scale: kScale, seconds: 300,
                                         extraArgs: ['--disable-back-forward-cache'] });
  const caches = 'caches.keys().then((keys) => keys.filter((k) => k.startsWith("mochi-")).join(" "))';
  const open = async (awayMs = 0) => {
    await browser.goto('about:blank');
    await sleep(awayMs);
    await browser.goto(server.url, 60000);
    await browser.waitFor('window.mochi && mochi.started', 60000);
  };
  try {
    await open();
    await browser.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)', 60000);
    const first = await browser.eval(caches);
    assert.match(first, /^mochi-[0-9a-f]{16}$/);
    const worker = path.join(root, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(first.slice(6), 'feedfacefeedface'));
    // The next start finds the new worker, which fetches the new version beside the old one
    // while the page runs on the old; the start after it is the new version's.
    await open();
    await browser.waitFor('navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))',
                          60000);
    assert.strictEqual(await browser.eval(caches), `${first} mochi-feedfacefeedface`);
    // Away from the app for a moment (the old worker then has no page left), and back.
    await open(2000);
    await browser.waitFor(`${caches}.then((k) => k === 'mochi-feedfacefeedface')`, 20000);
    await browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 20000);
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(root, { recursive: true, force: true, maxRetries: 10 });
  }
});
