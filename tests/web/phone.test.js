// The app's web bundle as a phone's browser runs it: a phone-shaped viewport at a pixel ratio of
// 3 with touch and the safe-area insets of a notch and a home indicator, the photo booth on a
// fake camera that plays a generated .y4m picture, saving by download and sharing through the
// Web Share API (a stand-in for the share sheet, which Linux's chromium lacks), refused camera
// and microphone permissions, and the page hidden and shown.
//
//   cmake --build --preset web --target mochi && (cd tests/web && npm ci && node --test phone.test.js)
//
// Screenshots of every room at both phone shapes stay in build/web/test-output/phone (MOCHI_WEB_OUT).
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, launchChromium, sleep, touchWhenStill } = require('./driver.js');
const support = require('./support.js');

const kRepo = path.resolve(__dirname, '../..');
const kDist = process.env.MOCHI_WEB_DIST || path.join(kRepo, 'build/web/dist');
const kOut = path.join(process.env.MOCHI_WEB_OUT || path.join(kRepo, 'build/web/test-output'), 'phone');
const kSkip = fs.existsSync(path.join(kDist, 'index.html')) ? false
  : `no web bundle in ${kDist} (cmake --build --preset web)`;

// An iPhone-sized page with its notch and home indicator, and an Android-sized one without.
const kIPhone = { name: 'phone_390x844', size: [390, 844], scale: 3, insets: { top: 47, bottom: 34 } };
const kAndroid = { name: 'phone_412x915', size: [412, 915], scale: 3, insets: null };

fs.mkdirSync(kOut, { recursive: true });

// [SECTION] The fake camera's picture

// The four quadrants of the camera's picture, as the camera sees it: red top left, blue top
// right, green bottom left, yellow bottom right. Upright and not mirrored, the screen and the
// photo show them in the same places.
const kQuadrants = [[230, 30, 30], [30, 60, 230], [40, 190, 60], [240, 220, 40]];

/// A YUV4MPEG2 file of `frames` frames of the quadrant picture, `width` x `height` (4:2:0);
/// frame f `lift(f)` levels brighter (a camera's picture that never holds still).
function writeY4m(file, width, height, frames = 2, lift = () => 0) {
  const yuv = ([r, g, b]) => [
    0.299 * r + 0.587 * g + 0.114 * b,
    128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
    128 + 0.5 * r - 0.418688 * g - 0.081312 * b,
  ].map((v) => Math.max(0, Math.min(255, Math.round(v))));
  const colour = (x, y) => kQuadrants[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
  const picture = (lift) => {
    const y = Buffer.alloc(width * height), u = Buffer.alloc(width * height / 4), v = Buffer.alloc(width * height / 4);
    for (let row = 0; row < height; ++row) {
      for (let col = 0; col < width; ++col) {
        const [Y, U, V] = yuv(colour(col, row).map((c) => Math.min(255, c + lift)));
        y[row * width + col] = Y;
        if (row % 2 === 0 && col % 2 === 0) {
          u[(row / 2) * (width / 2) + col / 2] = U;
          v[(row / 2) * (width / 2) + col / 2] = V;
        }
      }
    }
    return [y, u, v];
  };
  const parts = [Buffer.from(`YUV4MPEG2 W${width} H${height} F30:1 Ip A1:1\n`, 'latin1')];
  for (let f = 0; f < frames; ++f) parts.push(Buffer.from('FRAME\n', 'latin1'), ...picture(lift(f)));
  fs.writeFileSync(file, Buffer.concat(parts));
}

/// For each quadrant of `image` ({ width, height, channels, pixels }) the share of its pixels
/// nearer to that quadrant's camera colour than to any other and within `tolerance`.
function quadrantShares(image, tolerance = 90) {
  const counts = [0, 0, 0, 0], totals = [0, 0, 0, 0];
  for (let yy = 0; yy < image.height; yy += 2) {
    for (let xx = 0; xx < image.width; xx += 2) {
      const q = (yy < image.height / 2 ? 0 : 2) + (xx < image.width / 2 ? 0 : 1);
      const at = (yy * image.width + xx) * image.channels;
      const p = [image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]];
      let best = -1, bestDistance = Infinity;
      kQuadrants.forEach((c, i) => {
        const d = Math.hypot(p[0] - c[0], p[1] - c[1], p[2] - c[2]);
        if (d < bestDistance) { bestDistance = d; best = i; }
      });
      ++totals[q];
      if (best === q && bestDistance < tolerance) ++counts[q];
    }
  }
  return counts.map((n, i) => n / totals[i]);
}

/// A region of an image as an image of its own.
function crop(image, x, y, width, height) {
  const pixels = Buffer.alloc(width * height * image.channels);
  for (let row = 0; row < height; ++row) {
    image.pixels.copy(pixels, row * width * image.channels,
                      ((y + row) * image.width + x) * image.channels,
                      ((y + row) * image.width + x + width) * image.channels);
  }
  return { width, height, channels: image.channels, pixels };
}

/// The camera's quadrants where `image` shows them: most of each quadrant (Mochi, the buttons
/// and the message cover the rest).
function assertShowsTheCamera(image, what) {
  const shares = quadrantShares(image);
  assert.ok(shares.every((s) => s > 0.3),
            `${what} does not show the camera's picture upright: quadrant shares ${shares.map((s) => s.toFixed(2))}`);
}

// [SECTION] The page on a phone

/// The page in a phone's shape (`shape`), loaded with the run command's `args`, once the app has
/// started. `downloads`: the folder downloads land in; `profile`: the browser's profile folder;
/// `newDocument`: a script run in every page before the page's own.
async function openPhone(shape, { args = [], extraArgs = [], downloads = null, profile = null,
                                  newDocument = null } = {}) {
  const server = await startServer({ root: kDist, seconds: 600 });
  const browser = await launchChromium({ size: shape.size, scale: shape.scale, seconds: 600, extraArgs,
                                         userDataDir: profile });
  const { Emulation, Browser } = browser.client;
  await Emulation.setDeviceMetricsOverride({ width: shape.size[0], height: shape.size[1],
                                             deviceScaleFactor: shape.scale, mobile: true });
  if (shape.insets) await Emulation.setSafeAreaInsetsOverride({ insets: { left: 0, right: 0, ...shape.insets } });
  if (downloads) await Browser.setDownloadBehavior({ behavior: 'allow', downloadPath: downloads });
  const app = { server, browser, shape, newDocument: null };
  if (newDocument) {
    app.newDocument = (await browser.client.Page.addScriptToEvaluateOnNewDocument({ source: newDocument })).identifier;
  }
  app.close = async () => {
    await browser.close();
    await server.close();
  };
  try {
    const query = args.map((a) => `arg=${encodeURIComponent(a)}`).join('&');
    await browser.goto(server.url + (query ? `?${query}` : ''), 60000);
    await browser.waitFor('window.mochi && mochi.started', 60000);
  } catch (e) {
    const log = browser.console.join('\n');
    await app.close();
    throw new Error(`${e.message}\n${log}`);
  }
  return app;
}

async function run(app, script) {
  const result = await app.browser.eval(`mochi.run(${JSON.stringify(script)})`, 300000);
  for (const [name, data] of Object.entries(result.files)) {
    fs.writeFileSync(path.join(kOut, path.basename(name)), Buffer.from(data, 'base64'));
  }
  if (result.failures) {
    const failed = result.log.split('\n').filter((l) => l.includes('Script line')).join('\n');
    assert.fail(`${result.failures} script lines failed:\n${failed}\n--- log ---\n${result.log}`);
  }
  return result;
}

const logOf = (app) => app.browser.eval('mochi.logFrom(0)');
const logHas = (app, text, ms = 15000) =>
  app.browser.waitFor(`mochi.logFrom(0).includes(${JSON.stringify(text)})`, ms);

const touch = (app, scenePath, ms) => touchWhenStill(app.browser, scenePath, ms);

/// The page as the user sees it, and its canvas (the app's screen: inside the safe area).
async function pageShot(app, name) {
  const file = path.join(kOut, `${app.shape.name}_${name}.png`);
  await app.browser.screenshot(file);
  const page = support.readPng(file);
  const k = app.shape.scale, insets = app.shape.insets || { top: 0, bottom: 0 };
  const top = insets.top * k, height = page.height - (insets.top + insets.bottom) * k;
  return { file, page, canvas: crop(page, 0, top, page.width, height) };
}

/// The first start's road: the age gate, no analytics, the house ad closed.
const kFirstStart =
    'wait 1\npress Canvas/PopUpAgeGate/Accept\nwait 0.8\npress Canvas/PopUpAnalytics/Cancel\n' +
    'expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n' +
    'expect scene TalkingScene\nwait 1\n';

async function firstStart(app) {
  await app.browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 20000);
  await run(app, kFirstStart);
}

// [SECTION] Layout: the rectangles of a script's `dump` (pixels of the app's screen)

function dumpBoxes(log) {
  const line = /^\s+\S.*  path=(.+)  rect=(-?\d+),(-?\d+) (\d+)x(\d+)  touches=(yes|no)$/;
  const start = log.lastIndexOf('Dump of ');
  return log.slice(start).split('\n').slice(1).map((l) => l.match(line)).filter(Boolean)
    .map((m) => ({ path: m[1], x: +m[2], y: +m[3], w: +m[4], h: +m[5], touches: m[6] === 'yes' }));
}

const under = (p, root) => p.startsWith(root + '/');
const underAny = (p, roots) => roots.some((r) => p === r || under(p, r));

/// What is wrong with a dump's layout on a screen of `width` x `height` pixels: a control a
/// finger can reach that is cut by the screen's edge or lies partly over another (the native
/// rooms' layout test's rules: Mochi, the developer's aids and the hearts lanes are no controls,
/// scroll lists clip their items, a control wholly on a panel is placed on it).
function layoutFaults(boxes, width, height) {
  const slack = 1;
  const full = (b) => b.w >= width - slack && b.h >= height - slack;
  const shown = (b) => b.x < width && b.y < height && b.x + b.w > 0 && b.y + b.h > 0;
  const scrolled = (b) => underAny(b.path, ['Canvas/BottomUi/DanceStrip/Content',
                                            'Canvas/Collection/CollectionList/VerticalLayout']);
  const controls = boxes.filter((b, i) => {
    if (!b.touches || underAny(b.path, ['DebugCanvas', 'Mochi', 'Lanes']) || !shown(b) || full(b)) return false;
    const root = b.path.split('/')[0];
    return !boxes.slice(i + 1).some((o) => o.touches && full(o) && under(o.path, root) &&
                                           !under(b.path, o.path) && shown(o));
  });
  const faults = [];
  const describe = (b) => `${b.path} at ${b.x},${b.y} ${b.w}x${b.h}`;
  for (const b of controls) {
    if (!scrolled(b) && (b.x < -slack || b.y < -slack || b.x + b.w > width + slack || b.y + b.h > height + slack)) {
      faults.push(`cut by the screen's edge: ${describe(b)}`);
    }
  }
  const inside = (a, b) => a.x >= b.x - slack && a.y >= b.y - slack && a.x + a.w <= b.x + b.w + slack &&
                           a.y + a.h <= b.y + b.h + slack;
  for (let i = 0; i < controls.length; ++i) {
    for (let j = i + 1; j < controls.length; ++j) {
      const a = controls[i], b = controls[j];
      if (under(a.path, b.path) || under(b.path, a.path) || (scrolled(a) && scrolled(b))) continue;
      const ox = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
      const oy = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
      if (ox <= slack || oy <= slack) continue;
      const banner = underAny(a.path, ['HouseAds/Banner']) || underAny(b.path, ['HouseAds/Banner']);
      const list = underAny(a.path, ['Canvas/Collection/CollectionList']) ||
                   underAny(b.path, ['Canvas/Collection/CollectionList']);
      if (banner && list) continue;
      if ((inside(a, b) || inside(b, a)) && !banner) continue;
      faults.push(`over one another: ${describe(a)} and ${describe(b)}`);
    }
  }
  return faults;
}

// [SECTION] Phone manners

/// The manifest "Add to Home screen" reads: full screen, portrait, and icons of the sizes it
/// names, drawn (not empty).
async function assertInstallable(app) {
  const { url, errors, data } = await app.browser.client.Page.getAppManifest({});
  assert.match(url, /manifest\.webmanifest$/);
  assert.deepStrictEqual(errors, [], 'the manifest has errors');
  const manifest = JSON.parse(data);
  assert.strictEqual(manifest.display, 'fullscreen');
  assert.strictEqual(manifest.orientation, 'portrait');
  const base = app.server.url;
  for (const icon of [...manifest.icons, { src: 'icons/mochi-180.png', sizes: '180x180' }]) {
    const file = path.join(kDist, icon.src);
    const png = support.readPng(file);
    assert.strictEqual(`${png.width}x${png.height}`, icon.sizes, icon.src);
    const corner = png.pixels.subarray(0, 3), middle = (png.height / 2 * png.width + png.width / 2) * png.channels;
    assert.notDeepStrictEqual([...png.pixels.subarray(middle, middle + 3)], [...corner], `${icon.src} is blank`);
    assert.ok(await app.browser.eval(`fetch(${JSON.stringify(base + icon.src)}).then((r) => r.ok)`), icon.src);
  }
  // The page's own links: the manifest, the home screen icon, the viewport into the notch.
  assert.deepStrictEqual(await app.browser.eval(`[
    document.querySelector('link[rel=manifest]').getAttribute('href'),
    document.querySelector('link[rel=apple-touch-icon]').getAttribute('href'),
    /viewport-fit=cover/.test(document.querySelector('meta[name=viewport]').content)]`),
                         ['manifest.webmanifest', 'icons/mochi-180.png', true]);
}

/// A long press, a pinch and a swipe on the home scene open no menu and neither scroll, zoom
/// nor select anything.
async function assertNoBrowserGestures(app) {
  await app.browser.eval(`(() => { window.menus = []; window.addEventListener('contextmenu',
      (e) => menus.push(e.defaultPrevented)); return true; })()`);
  const [w, h] = app.shape.size;
  const input = app.browser.client.Input;
  const finger = [{ x: w * 0.2, y: h * 0.75, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
  await input.dispatchTouchEvent({ type: 'touchStart', touchPoints: finger });
  await sleep(1200);
  await input.dispatchTouchEvent({ type: 'touchEnd', touchPoints: [] });
  await app.browser.touchPath([[w * 0.45, h * 0.5], [w * 0.55, h * 0.5]], [[w * 0.1, h * 0.3], [w * 0.9, h * 0.7]]);
  await app.browser.touchPath([[w * 0.5, h * 0.8]], [[w * 0.5, h * 0.2]]);
  await sleep(500);
  const state = await app.browser.eval(
      '({ x: scrollX, y: scrollY, scale: visualViewport.scale, selected: String(getSelection()), menus })');
  assert.deepStrictEqual(state, { x: 0, y: 0, scale: 1, selected: '', menus: state.menus.map(() => true) },
                         'the browser took a gesture');
}

// [SECTION] The bands under the notch and the home indicator

/// How far each band of a page screenshot (`page`, at `scale` with `insets` in CSS pixels) is
/// from the screen's row next to it: the mean over the width of the largest channel difference
/// between the band's row next to the canvas and the canvas's row 2 pixels in, each averaged
/// over pieces of 1/64 of the width.
function bandMismatch(page, insets, scale) {
  const pieces = 64;
  const rowPieces = (y) => {
    const out = [];
    for (let p = 0; p < pieces; ++p) {
      const from = Math.floor(p * page.width / pieces), to = Math.floor((p + 1) * page.width / pieces);
      const sum = [0, 0, 0];
      for (let x = from; x < to; ++x) {
        for (let c = 0; c < 3; ++c) sum[c] += page.pixels[(y * page.width + x) * page.channels + c];
      }
      out.push(sum.map((v) => v / (to - from)));
    }
    return out;
  };
  const distance = (a, b) => a.reduce((d, p, i) => d + Math.max(...p.map((v, c) => Math.abs(v - b[i][c]))), 0) / a.length;
  const top = insets.top * scale, bottom = page.height - insets.bottom * scale;
  return { top: distance(rowPieces(top - 1), rowPieces(top + 2)),
           bottom: distance(rowPieces(bottom), rowPieces(bottom - 3)) };
}

// [SECTION] Tests

/// Every room from the home scene and back, with a dump and a page screenshot in each; the
/// layout of each checked. Returns the screenshots' files.
async function tourOfTheRooms(app) {
  const screen = await app.browser.eval('(() => { const c = document.getElementById("canvas"); return [c.width, c.height]; })()');
  const shots = {};
  const look = async (name) => {
    const { log } = await run(app, `dump\n`);
    const faults = layoutFaults(dumpBoxes(log), screen[0], screen[1]);
    assert.deepStrictEqual(faults, [], `${app.shape.name} ${name}`);
    shots[name] = (await pageShot(app, name)).file;
  };
  await look('home');
  const rooms = ['Mochi_Music', 'Mochi_Dance', 'Mochi_Photo', 'Mochi_Postcards', 'Game_Drop',
                 'Game_Hearts', 'Game_Puzzle'];
  let first = true;
  for (const room of rooms) {
    await run(app, 'press Canvas/HomeButtons/GamesButton\nwait 1\n');
    if (first) await look('selector');
    first = false;
    await run(app, `press Canvas/GameSelector/Rooms/${room}\nexpect scene ${room}\nwait 1.5\n`);
    await look(room);
    if (room === 'Game_Puzzle') {
      await run(app, 'press Canvas/MainUi/Hard\nwait 0.8\n');
      await look('Game_Puzzle_hard');
    }
    await run(app, 'key back\nexpect scene TalkingScene\nwait 1\n');
  }
  await run(app, 'press Canvas/HomeButtons/CollectionButton\nwait 2\n');
  await look('collection');
  return shots;
}

for (const shape of [kIPhone, kAndroid]) {
  test(`every room lays out on a ${shape.name} page${shape.insets ? ' with a notch and a home indicator' : ''}`,
       { skip: kSkip }, async () => {
    const app = await openPhone(shape);
    try {
      const canvas = await app.browser.eval(
          '(() => { const r = document.getElementById("canvas").getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()');
      const insets = shape.insets || { top: 0, bottom: 0 };
      assert.deepStrictEqual(canvas, [0, insets.top, shape.size[0], shape.size[1] - insets.top - insets.bottom],
                             'the canvas is not the safe area');
      if (shape.insets) await assertInstallable(app);
      await firstStart(app);
      await assertNoBrowserGestures(app);
      const shots = await tourOfTheRooms(app);
      if (shape.insets) {
        // The bands above and below the canvas carry the screen's edges on, not the page's pink.
        const mismatch = Object.fromEntries(Object.entries(shots).map(
            ([room, file]) => [room, bandMismatch(support.readPng(file), shape.insets, shape.scale)]));
        console.log("bands against the screen rows beside them:", JSON.stringify(mismatch));
        // Still rooms match closely; where something moves near an edge, the band follows it a
        // moment later (the page's pink is 30 and more away from every room's edge).
        for (const [room, bands] of Object.entries(mismatch)) {
          const most = ['home', 'Game_Hearts'].includes(room) ? 8 : 16;
          for (const band of ['top', 'bottom']) {
            assert.ok(bands[band] < most, `${room}: the ${band} band is not the screen's edge (${bands[band].toFixed(1)})`);
          }
        }
      }
      const log = await logOf(app);
      if (shape.insets) {
        // The home indicator's strip reported as the display's reserved strip.
        assert.match(log, new RegExp(`Screen has reserved space: ${insets.bottom * shape.scale} `));
      } else {
        assert.doesNotMatch(log, /Screen has reserved space/);
      }
      // Nothing scrolled, zoomed or selected by the tour's touches.
      assert.deepStrictEqual(await app.browser.eval('[scrollX, scrollY, visualViewport.scale, String(getSelection())]'),
                             [0, 0, 1, '']);
      assert.doesNotMatch(app.browser.console.join('\n'), /exception:/);
    } finally {
      await app.close();
    }
  });
}

test('the photo booth shows the camera behind Mochi, and saving and sharing hand over the photo',
     { skip: kSkip }, async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-phone-'));
  const y4m = path.join(folder, 'quadrants.y4m');
  writeY4m(y4m, 640, 360, 8, (f) => f * 5);  // brightening by 5 levels a frame, over and over
  const downloads = path.join(folder, 'downloads');
  fs.mkdirSync(downloads);
  const app = await openPhone(kIPhone, {
    args: ['--scene', 'Mochi_Photo'], downloads,
    extraArgs: [`--use-file-for-fake-video-capture=${y4m}`],
  });
  try {
    await logHas(app, 'Camera: back stream', 20000);
    await sleep(2000);
    const live = await pageShot(app, 'photo_live');
    assertShowsTheCamera(live.canvas, 'the live booth');
    // The bands carry the camera's picture on (red and blue above, green and yellow below),
    // changing a few times a second at most although the picture changes every frame.
    const mismatch = bandMismatch(live.page, kIPhone.insets, kIPhone.scale);
    assert.ok(mismatch.top < 40 && mismatch.bottom < 40, `bands: ${JSON.stringify(mismatch)}`);
    const changes = await app.browser.eval(`new Promise((resolve) => {
      let n = 0;
      const watch = new MutationObserver((records) => { n += records.length; });
      watch.observe(document.getElementById('band-top'), { attributes: true, attributeFilter: ['style'] });
      setTimeout(() => { watch.disconnect(); resolve(n); }, 3000); })`);
    assert.ok(changes <= 12, `the band over the camera changed ${changes} times in 3 s`);
    // Mochi stands in front of it: the middle of the screen is not the camera's.
    const middle = crop(live.canvas, live.canvas.width * 0.4 | 0, live.canvas.height * 0.4 | 0,
                        live.canvas.width * 0.2 | 0, live.canvas.height * 0.2 | 0);
    assert.ok(Math.max(...quadrantShares(middle)) < 0.5, 'no Mochi over the camera picture');

    // The front camera as it sees (not mirrored), and back to the back camera.
    await touch(app, 'Canvas/TopButtons/Switch');
    await logHas(app, 'Camera: front stream', 10000);
    await sleep(1500);
    assertShowsTheCamera((await pageShot(app, 'photo_front')).canvas, 'the front camera');
    await touch(app, 'Canvas/TopButtons/Switch');
    await app.browser.waitFor("mochi.logFrom(0).split('Camera: back stream').length === 3", 10000);
    await sleep(1500);

    // The shutter and save by touch: this browser shares no files, so the photo is downloaded
    // under the desktop's name.
    await touch(app, 'Canvas/BottomButtons/Shutter');
    await app.browser.waitFor("mochi.pressPoint('Canvas/BottomButtons/Save')", 5000);
    await touch(app, 'Canvas/BottomButtons/Save');
    await logHas(app, 'downloaded (this browser shares no files)');
    let saved = [];
    for (const until = Date.now() + 10000; saved.length === 0 && Date.now() < until; await sleep(200)) {
      saved = fs.readdirSync(downloads).filter((f) => /^TalkingPhoto_\d+\.jpg$/.test(f));
    }
    assert.strictEqual(saved.length, 1, `downloads: ${fs.readdirSync(downloads)}`);
    const photo = await decodeInPage(app, fs.readFileSync(path.join(downloads, saved[0])), 'image/jpeg');
    assert.deepStrictEqual([photo.width, photo.height], [1170, 2289], 'the photo is not the screen');
    assertShowsTheCamera(photo.small, 'the saved photo');

    // Share through the Web Share API (a stand-in that keeps what it is given): the PNG.
    await app.browser.eval(`(() => {
      window.shared = [];
      navigator.canShare = (data) => !!(data && data.files && data.files.length);
      navigator.share = async (data) => {
        for (const f of data.files) {
          const bytes = new Uint8Array(await f.arrayBuffer());
          let s = ''; for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          shared.push({ name: f.name, type: f.type, data: btoa(s) });
        }
        if (window.cancelShare) { const e = new Error('cancelled'); e.name = 'AbortError'; throw e; }
      };
      return true; })()`);
    await touch(app, 'Canvas/BottomButtons/Share');
    const sharedPng = await app.browser.waitFor('shared.length === 1 && shared[0]', 10000);
    assert.match(sharedPng.name, /^Mochi_\d{8}_\d{6}\.png$/);
    assert.strictEqual(sharedPng.type, 'image/png');
    const png = await decodeInPage(app, Buffer.from(sharedPng.data, 'base64'), 'image/png');
    assertShowsTheCamera(png.small, 'the shared photo');
    // Back to the live picture.
    await app.browser.waitFor("mochi.pressPoint('Canvas/BottomButtons/Shutter')", 5000);

    // A share of a photo not saved yet saves it into the one share sheet; the child closes it:
    // no error, a log line.
    await app.browser.eval('window.cancelShare = true; shared.length = 0');
    const from = await app.browser.eval('mochi.logCount()');
    await touch(app, 'Canvas/BottomButtons/Shutter');
    await app.browser.waitFor("mochi.pressPoint('Canvas/BottomButtons/Share')", 5000);
    await touch(app, 'Canvas/BottomButtons/Share');
    await app.browser.waitFor(`mochi.logFrom(${from}).includes('the share sheet was closed without sharing')`, 10000);
    await app.browser.waitFor(`mochi.logFrom(${from}).includes('goes with the photo already in the share sheet')`, 10000);
    const files = await app.browser.eval('shared.map((f) => f.name)');
    assert.strictEqual(files.length, 1, `one share sheet: ${files}`);
    assert.match(files[0], /^TalkingPhoto_\d+\.jpg$/);
    const after = await app.browser.eval(`mochi.logFrom(${from})`);
    assert.doesNotMatch(after, /not shared|could not|refused/);
    assert.doesNotMatch(app.browser.console.join('\n'), /exception:/);
  } finally {
    await app.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

/// Whether the booth's message window shows (from a `dump` of it).
async function messageShown(app) {
  const { log } = await run(app, 'dump Canvas/Message\n');
  const line = log.split('\n').find((l) => / path=Canvas\/Message {2}/.test(l));
  assert.ok(line, `no message window in the dump:\n${log}`);
  return !/ {2}inactive$/.test(line);
}

test('a save whose share sheet is closed says nothing, and one saved from the sheet says so',
     { skip: kSkip }, async () => {
  const app = await openPhone(kIPhone, { args: ['--scene', 'Mochi_Photo'] });
  try {
    // A share sheet that stays open a moment, then closes as the page asks: saved or cancelled.
    await app.browser.eval(`(() => {
      window.sheets = []; window.sheetAnswer = 'cancel';
      navigator.canShare = (data) => !!(data && data.files && data.files.length);
      navigator.share = (data) => new Promise((resolve, reject) => {
        sheets.push(data.files.map((f) => f.name));
        setTimeout(() => {
          if (sheetAnswer === 'save') { resolve(); return; }
          const e = new Error('Share canceled'); e.name = 'AbortError'; reject(e);
        }, 600);
      });
      return true; })()`);
    await logHas(app, 'Camera: back stream', 20000);
    await touch(app, 'Canvas/BottomButtons/Shutter');
    await app.browser.waitFor("mochi.pressPoint('Canvas/BottomButtons/Save')", 5000);

    // Closed without saving: no word of saving, while the sheet is open nor after it closed.
    let from = await app.browser.eval('mochi.logCount()');
    await touch(app, 'Canvas/BottomButtons/Save');
    await app.browser.waitFor('sheets.length === 1', 5000);
    assert.strictEqual(await messageShown(app), false, 'a message while the sheet is open');
    await app.browser.waitFor(`mochi.logFrom(${from}).includes('was cancelled; nothing was saved')`, 10000);
    for (const until = Date.now() + 1500; Date.now() < until; await sleep(250)) {
      assert.strictEqual(await messageShown(app), false, 'a closed sheet said something');
    }
    let log = await app.browser.eval(`mochi.logFrom(${from})`);
    assert.doesNotMatch(log, /saved in the gallery|not saved:|could not|refused/);
    await pageShot(app, 'photo_save_cancelled');

    // The same photo again, saved from the sheet this time: the booth says so.
    await app.browser.eval("sheetAnswer = 'save'");
    from = await app.browser.eval('mochi.logCount()');
    await touch(app, 'Canvas/BottomButtons/Save');
    await app.browser.waitFor('sheets.length === 2', 5000);
    assert.match((await app.browser.eval('sheets'))[1][0], /^TalkingPhoto_\d+\.jpg$/);
    await app.browser.waitFor(`mochi.logFrom(${from}).includes('saved in the gallery')`, 10000);
    const until = Date.now() + 3000;
    while (!(await messageShown(app))) {
      assert.ok(Date.now() < until, 'a saved photo said nothing');
      await sleep(100);
    }
    await pageShot(app, 'photo_save_saved');
    log = await app.browser.eval(`mochi.logFrom(${from})`);
    assert.match(log, /Gallery: TalkingPhoto_\d+\.jpg shared/);
    assert.doesNotMatch(app.browser.console.join('\n'), /exception:/);
  } finally {
    await app.close();
  }
});

/// An encoded picture decoded by the page: its size and a 90 x 160 copy of it.
async function decodeInPage(app, bytes, type) {
  const result = await app.browser.eval(`(async () => {
    const data = Uint8Array.from(atob(${JSON.stringify(bytes.toString('base64'))}), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([data], { type: ${JSON.stringify(type)} }));
    const canvas = document.createElement('canvas');
    canvas.width = 90; canvas.height = 160;
    const g = canvas.getContext('2d');
    g.drawImage(picture, 0, 0, 90, 160);
    return { width: picture.width, height: picture.height,
             pixels: Array.from(g.getImageData(0, 0, 90, 160).data) };
  })()`);
  return { width: result.width, height: result.height,
           small: { width: 90, height: 160, channels: 4, pixels: Buffer.from(result.pixels) } };
}

test('the postcards\' send hands the card to the share sheet as a PNG', { skip: kSkip }, async () => {
  const app = await openPhone(kIPhone, { args: ['--scene', 'Mochi_Postcards'] });
  try {
    await app.browser.eval(`(() => {
      window.shared = [];
      navigator.canShare = (data) => !!(data && data.files && data.files.length);
      navigator.share = (data) => { shared.push(...data.files.map((f) => [f.name, f.type, f.size]));
                                    return new Promise((r) => setTimeout(r, 500)); };
      return true; })()`);
    await touch(app, 'Canvas/BottomButtons/Send', 15000);
    const files = await app.browser.waitFor('shared.length && shared', 10000);
    assert.strictEqual(files.length, 1);
    assert.match(files[0][0], /^Mochi_\d{8}_\d{6}\.png$/);
    assert.strictEqual(files[0][1], 'image/png');
    assert.ok(files[0][2] > 10000, 'an empty card');
    // The buttons come back once the sheet has closed.
    await logHas(app, 'ended screenshot sharing', 10000);
    await app.browser.waitFor("mochi.pressPoint('Canvas/BottomButtons/Send')", 5000);
  } finally {
    await app.close();
  }
});

test('refused camera and microphone: Mochi does not listen, the booth shows its sign and back works',
     { skip: kSkip }, async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-phone-profile-'));
  // First a browser that does not say what was allowed (as Firefox does not for the microphone):
  // the refusal comes when the voice loop asks.
  const app = await openPhone(kIPhone, {
    extraArgs: ['--use-fake-ui-for-media-stream=deny'], profile,
    newDocument: `navigator.permissions.query = () => Promise.reject(new TypeError('not said'));`,
  });
  let dialogs = 0;
  app.browser.client.Page.javascriptDialogOpening(() => { ++dialogs; });
  try {
    await firstStart(app);
    await logHas(app, 'Microphone: the permission was refused; Mochi does not listen', 15000);
    await run(app, 'press Canvas/HomeButtons/GamesButton\nwait 1\npress Canvas/GameSelector/Rooms/Mochi_Photo\n' +
              'expect scene Mochi_Photo\nwait 2\n');
    await logHas(app, 'Camera: the permission was refused; the booth shows no camera', 10000);
    await logHas(app, 'Photo booth: no camera to show', 10000);
    const { log } = await run(app, 'dump Canvas/NoCamera\n');
    assert.match(log, /NoCamera {2}path=Canvas\/NoCamera {2}rect=\S+ \S+ {2}touches=(yes|no)\n/, 'no sign');
    await pageShot(app, 'photo_refused');
    await touch(app, 'Canvas/TopButtons/Back');
    await run(app, 'expect scene AdsScene\nexpect scene TalkingScene\nwait 1\n');
    // Home again: the voice loop does not start, and the refusal was said once.
    const all = await logOf(app);
    assert.strictEqual(all.split('Microphone: the permission was refused').length - 1, 1);
    assert.match(all, /Microphone: capturing from [^]*Microphone: the permission was refused/,
                 'the microphone was not asked')
    assert.doesNotMatch(all, /--->TALKING start recording/);
    // Then the browser's own Permissions API, which says so before anything is asked.
    await app.browser.client.Page.removeScriptToEvaluateOnNewDocument({ identifier: app.newDocument });
    await app.browser.goto(app.server.url, 60000);
    await app.browser.waitFor('window.mochi && mochi.started', 60000);
    await run(app, 'expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n' +
              'expect scene TalkingScene\nwait 1.5\n');
    const again = await logOf(app);
    assert.strictEqual(again.split('Microphone: the permission was refused').length - 1, 1);
    assert.doesNotMatch(again, /Microphone: capturing from|--->TALKING start recording/);
    assert.strictEqual(dialogs, 0, 'an error box was shown');
    assert.doesNotMatch(app.browser.console.join('\n'), /exception:/);
  } finally {
    await app.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('the page hidden and shown again reloads the home scene without its curtain',
     { skip: kSkip }, async () => {
  const app = await openPhone(kIPhone);
  try {
    await firstStart(app);
    const sound = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state";
    await app.browser.waitFor(`${sound} === 'running'`, 5000);
    const opened = (log) => log.split("Scene 'TalkingScene' opened").length - 1;
    const before = await logOf(app);
    const from = await app.browser.eval('mochi.logCount()');
    // Another tab in front hides the page; closing it shows the page again.
    const { targetId } = await app.browser.client.Target.createTarget({ url: 'about:blank' });
    await app.browser.waitFor('document.hidden', 5000);
    await sleep(500);
    // Quiet while hidden: no frames run and the page's sound is stopped.
    await app.browser.eval('mochi.frameTimes()');  // counts from here
    await sleep(500);
    assert.strictEqual(await app.browser.eval('mochi.frameTimes().frames'), 0, 'frames ran while hidden');
    assert.strictEqual(await app.browser.eval(sound), 'suspended', 'sound while hidden');
    await app.browser.client.Target.closeTarget({ targetId });
    await app.browser.waitFor('!document.hidden', 5000);
    await app.browser.waitFor(`mochi.logFrom(${from}).includes("Scene 'TalkingScene' opened")`, 10000);
    // Opened without the curtain (which, sliding open, would show for most of a second).
    const { log } = await run(app, 'dump Canvas\n');
    const curtain = dumpBoxes(log).filter((b) => b.path === 'Canvas/Cortinilla');
    assert.deepStrictEqual(curtain, [], 'the curtain shows after the resume');
    await app.browser.waitFor(`${sound} === 'running'`, 5000);
    const after = await app.browser.eval(`mochi.logFrom(${from})`);
    assert.match(after, /The page was hidden: the app pauses\n[^]*The page shows again: the app resumes/);
    assert.doesNotMatch(after, /Scene 'AdsScene' opened/, 'resumed through the advertising scene');
    assert.strictEqual(opened(before + after), opened(before) + 1);
    await pageShot(app, 'home_after_resume');
  } finally {
    await app.close();
  }
});
