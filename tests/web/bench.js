#!/usr/bin/env node
// The web bundle's figures on the loopback: its size (raw, gzipped, brotli), what a cold load
// (an empty profile, no HTTP cache) transfers before the first frame and in all, its times (the
// app's start, its first frame, the first screen's age gate, every package in), the frame times
// of home and of the hearts game's menu (the heaviest room) in the browser, and a warm start:
// the second visit, from the service worker's cache (the first frame, the splash's end, what it
// transferred). Bytes are counted from the DevTools protocol's network events (headers and the
// body as sent, compressed where the server compressed it).
//
//   node tests/web/bench.js [--dist build/web/dist] [--seconds 5]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { startServer, launchChromium, sleep } = require('./driver.js');

const kRepo = path.resolve(__dirname, '../..');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

function filesUnder(root, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(root, prefix), { withFileTypes: true })) {
    const rel = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...filesUnder(root, rel));
    else if (!/\.(gz|br)$/.test(rel)) out.push(rel);
  }
  return out;
}

/// The network events' count of what the page transferred: before(wallMs) sums the requests
/// finished by then (ms since the epoch).
async function countTransfers(client, { cold }) {
  const { Network } = client;
  const finished = [];
  let offset = null;
  Network.requestWillBeSent(({ timestamp, wallTime }) => {
    if (offset === null) offset = wallTime - timestamp;
  });
  Network.loadingFinished(({ timestamp, encodedDataLength }) => {
    finished.push({ at: timestamp, bytes: encodedDataLength });
  });
  await Network.enable();
  await Network.setCacheDisabled({ cacheDisabled: cold });
  return {
    before: (wallMs) => finished.filter((f) => (f.at + offset) * 1000 <= wallMs)
      .reduce((sum, f) => sum + f.bytes, 0),
    total: () => finished.reduce((sum, f) => sum + f.bytes, 0),
    reset: () => { finished.length = 0; },
  };
}

async function run(browser, script) {
  const result = await browser.eval(`mochi.run(${JSON.stringify(script)})`, 120000);
  if (result.failures) throw new Error(result.log);
}

async function frameMs(browser, seconds) {
  await sleep(2000);
  await browser.eval('mochi.frameTimes()');
  await sleep(seconds * 1000);
  const frames = await browser.eval('mochi.frameTimes()');
  return { ms: frames.ms, perSecond: frames.frames / seconds };
}

async function main() {
  const dist = path.resolve(option('--dist', path.join(kRepo, 'build/web/dist')));
  const seconds = Number(option('--seconds', '5'));
  const sizes = {};
  let raw = 0, gzipped = 0, brotli = 0;
  for (const rel of filesUnder(dist)) {
    const bytes = fs.readFileSync(path.join(dist, rel));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    const br = fs.existsSync(path.join(dist, `${rel}.br`))
      ? fs.statSync(path.join(dist, `${rel}.br`)).size : bytes.length;
    sizes[rel] = { bytes: bytes.length, gzipped: gz, brotli: br };
    raw += bytes.length;
    gzipped += gz;
    brotli += br;
  }
  const figures = { files: sizes, bundleBytes: raw, bundleGzipped: gzipped, bundleBrotli: brotli };
  const server = await startServer({ root: dist, seconds: 600 });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-bench-'));
  const browser = await launchChromium({ userDataDir: profile, size: [540, 960], scale: 2,
                                         seconds: 600 });
  try {
    // A cold load.
    const transfers = await countTransfers(browser.client, { cold: true });
    const t0 = Date.now();
    await browser.goto(server.url, 120000);
    await browser.waitFor('window.mochi && mochi.firstFrameAt > 0', 120000, 20);
    const page = await browser.eval('({ started: mochi.startedAt, frame: mochi.firstFrameAt, ' +
                                    'origin: performance.timeOrigin })');
    figures.msToStart = page.started;
    figures.msToFirstFrame = page.frame;
    await browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 60000, 20);
    figures.msToAgeGate = Date.now() - t0;
    const hasPackages = await browser.eval('!!(Module.mochiPackages && Module.mochiPackages.list)');
    if (hasPackages) {
      await browser.waitFor('Module.mochiPackages.list.length > 0 && ' +
                            'Module.mochiPackages.list.every((p) => p.done)', 120000, 20);
      figures.msToEveryPackage = Date.now() - t0;
    }
    await sleep(500);
    figures.bytesBeforeFirstFrame = transfers.before(page.origin + page.frame);
    figures.bytesColdLoad = transfers.total();
    // The first start's answers, home, then the hearts game's menu.
    await run(browser, 'wait 1\npress Canvas/PopUpAgeGate/Accept\nwait 0.8\n' +
              'press Canvas/PopUpAnalytics/Cancel\nexpect scene AdsScene\nwait 2\n' +
              'press HouseAds/Interstitial/CloseButton\nexpect scene TalkingScene\n');
    figures.home = await frameMs(browser, seconds);
    await run(browser, 'press Canvas/HomeButtons/GamesButton\nwait 0.8\n' +
              'press Canvas/GameSelector/Rooms/Game_Hearts\nexpect scene AdsScene\n' +
              'expect scene Game_Hearts\n');
    figures.heartsMenu = await frameMs(browser, seconds);
    await browser.waitFor('mochi.synced()', 10000);
    if (hasPackages) {
      await browser.waitFor('navigator.serviceWorker.ready.then(() => ' +
                            '!!navigator.serviceWorker.controller)', 60000);
    }
    // A warm start: the second visit, with the HTTP cache on (and the service worker's).
    await browser.client.Network.setCacheDisabled({ cacheDisabled: false });
    transfers.reset();
    const t1 = Date.now();
    await browser.reload(120000);
    await browser.waitFor('window.mochi && mochi.firstFrameAt > 0', 120000, 20);
    figures.warmMsToFirstFrame = await browser.eval('mochi.firstFrameAt');
    await browser.waitFor("window.mochi && mochi.started && mochi.activeScene() === 'AdsScene'",
                          120000, 20);
    figures.warmMsToSplashEnd = Date.now() - t1;
    await sleep(1000);
    figures.warmBytesTransferred = transfers.total();
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
  }
  process.stdout.write(JSON.stringify(figures, null, 2) + '\n');
}

main().catch((e) => {
  process.stderr.write(`${e.stack || e}\n`);
  process.exit(1);
});
