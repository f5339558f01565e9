#!/usr/bin/env node
// The web bundle's figures on the loopback: its size (raw and gzipped), the bytes transferred
// before the first frame, the time from the page's load to the app's start, its first frame and
// the first screen (the age gate), to the splash's end on a second load (answers kept), and the
// home scene's mean frame time in the browser (every frame, drawn or found unchanged).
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

async function main() {
  const dist = path.resolve(option('--dist', path.join(kRepo, 'build/web/dist')));
  const seconds = Number(option('--seconds', '5'));
  const sizes = {};
  let raw = 0, gzipped = 0;
  for (const name of fs.readdirSync(dist)) {
    const file = path.join(dist, name);
    if (!fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    sizes[name] = { bytes: bytes.length, gzipped: gz };
    raw += bytes.length;
    gzipped += gz;
  }
  const server = await startServer({ root: dist, seconds: 600 });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-bench-'));
  const browser = await launchChromium({ userDataDir: profile, size: [540, 960], scale: 2,
                                         seconds: 600 });
  const figures = { files: sizes, bundleBytes: raw, bundleGzipped: gzipped };
  try {
    const { Network, Page } = browser.client;
    await Network.enable();
    let transferred = 0;
    Network.loadingFinished(({ encodedDataLength }) => { transferred += encodedDataLength; });
    const t0 = Date.now();
    await browser.goto(server.url, 120000);
    await browser.waitFor('window.mochi && mochi.firstFrameAt > 0', 120000, 20);
    const page = await browser.eval('({ loaded: mochi.loadedAt, started: mochi.startedAt, ' +
                                    'frame: mochi.firstFrameAt, nav: performance.timeOrigin })');
    figures.bytesBeforeFirstFrame = transferred;
    figures.msToStart = page.started;
    figures.msToFirstFrame = page.frame;
    await browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 60000, 20);
    figures.msToAgeGate = Date.now() - t0;
    // The first start's answers, then a second load straight to home.
    const road = 'wait 1\npress Canvas/PopUpAgeGate/Accept\nwait 0.8\n' +
                 'press Canvas/PopUpAnalytics/Cancel\nexpect scene AdsScene\nwait 2\n' +
                 'press HouseAds/Interstitial/CloseButton\nexpect scene TalkingScene\n';
    const first = await browser.eval(`mochi.run(${JSON.stringify(road)})`, 120000);
    if (first.failures) throw new Error(first.log);
    await browser.waitFor('mochi.synced()', 10000);
    // A later start: the splash ends (answers kept) in the advertising scene before home.
    const t1 = Date.now();
    await browser.reload(120000);
    await browser.waitFor("window.mochi && mochi.started && mochi.activeScene() === 'AdsScene'",
                          120000, 20);
    figures.msToSplashEndOnSecondLoad = Date.now() - t1;
    const home = 'wait 2\npress HouseAds/Interstitial/CloseButton\nexpect scene TalkingScene\n';
    const second = await browser.eval(`mochi.run(${JSON.stringify(home)})`, 120000);
    if (second.failures) throw new Error(second.log);
    await sleep(2000);
    await browser.eval('mochi.frameTimes()');
    await sleep(seconds * 1000);
    const frames = await browser.eval('mochi.frameTimes()');
    figures.homeFrameMs = frames.ms;
    figures.homeFramesPerSecond = frames.frames / seconds;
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
