// The app's web bundle in Debian's headless chromium, steered as a user would: touches (not mouse
// clicks), a spoken WAV as the microphone, the page's speakers recorded, reloads of the page.
//
//   cmake --build --preset web --target mochi && (cd tests/web && npm ci && node --test)
//
// The bundle is build/web/dist (MOCHI_WEB_DIST); the native app whose picture the page's is
// compared with is build/debug/src/app/mochi (MOCHI_NATIVE_APP). What the tests saw (screenshots,
// recordings) stays in build/web/test-output (MOCHI_WEB_OUT) to be looked at.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { startServer, launchChromium, sleep, touchWhenStill } = require('./driver.js');
const audio = require('./support.js');

const kRepo = path.resolve(__dirname, '../..');
const kDist = process.env.MOCHI_WEB_DIST || path.join(kRepo, 'build/web/dist');
const kNative = process.env.MOCHI_NATIVE_APP || path.join(kRepo, 'build/debug/src/app/mochi');
const kOut = process.env.MOCHI_WEB_OUT || path.join(kRepo, 'build/web/test-output');
// The resources the web build's native sub-build made (the house ads' pictures among them).
const kResources = process.env.MOCHI_WEB_RESOURCES || path.join(kDist, '../native/resources');
const kHasBundle = fs.existsSync(path.join(kDist, 'index.html'));
const kSkip = kHasBundle ? false : `no web bundle in ${kDist} (cmake --build --preset web)`;
// The page at 540 x 960 CSS pixels and a pixel ratio of 2: the app's 1080 x 1920 screen.
const kSize = [540, 960];
const kScale = 2;
// A fifth above and below: the voice comes back eight semitones higher.
const kPitchRatio = Math.pow(2, 8 / 12);

fs.mkdirSync(kOut, { recursive: true });

/// The page loaded with the run command's `args`, once the app has started.
async function openApp({ args = [], micWav = null, profile = null, routes = {} } = {}) {
  const server = await startServer({ root: kDist, routes, seconds: 600 });
  const browser = await launchChromium({ micWav, userDataDir: profile, size: kSize, scale: kScale,
                                         seconds: 600 });
  const app = { server, browser };
  app.load = async (loadArgs) => {
    const query = loadArgs.map((a) => `arg=${encodeURIComponent(a)}`).join('&');
    await browser.goto(server.url + (query ? `?${query}` : ''), 60000);
    await browser.waitFor('window.mochi && mochi.started', 60000);
  };
  app.close = async () => {
    await browser.close();
    await server.close();
  };
  try {
    await app.load(args);
  } catch (e) {
    const log = browser.console.join('\n');
    await app.close();
    throw new Error(`${e.message}\n${log}`);
  }
  return app;
}

/// The first start's road, once the age gate shows.
async function firstStart(app, more = '') {
  await app.browser.waitFor("mochi.pressPoint('Canvas/PopUpAgeGate/Accept')", 20000);
  return run(app, kFirstStart + more);
}

/// Runs a script in the page; the files it wrote go to kOut. Throws on a failed line.
async function run(app, script, { allowFailures = false } = {}) {
  const result = await app.browser.eval(`mochi.run(${JSON.stringify(script)})`, 300000);
  for (const [name, data] of Object.entries(result.files)) {
    fs.writeFileSync(path.join(kOut, path.basename(name)), Buffer.from(data, 'base64'));
  }
  if (!allowFailures && result.failures) {
    const failed = result.log.split('\n').filter((l) => l.includes('Script line')).join('\n');
    assert.fail(`${result.failures} script lines failed:\n${failed}\n--- log ---\n${result.log}`);
  }
  return result;
}

async function scene(app, name, ms = 15000) {
  await app.browser.waitFor(`mochi.activeScene() === ${JSON.stringify(name)}`, ms);
}

const touch = (app, scenePath, ms) => touchWhenStill(app.browser, scenePath, ms);

async function logHas(app, text, ms = 15000) {
  await app.browser.waitFor(`mochi.logFrom(0).includes(${JSON.stringify(text)})`, ms);
}

function logOf(app) {
  return app.browser.eval('mochi.logFrom(0)');
}

/// The first start's road by script steps: the age gate, no analytics, the house ad closed.
const kFirstStart =
    'wait 1\npress Canvas/PopUpAgeGate/Accept\nwait 0.8\npress Canvas/PopUpAnalytics/Cancel\n' +
    'expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n' +
    'expect scene TalkingScene\nwait 1\n';

test('a first start by touches reaches home and looks as the native build does', { skip: kSkip },
     async () => {
  // The developer's aids shown as the native debug build shows them.
  const app = await openApp({ args: ['--dev'] });
  try {
    await touch(app, 'Canvas/PopUpAgeGate/Accept', 20000);
    await sleep(800);
    await touch(app, 'Canvas/PopUpAnalytics/Cancel');
    await scene(app, 'AdsScene');
    await sleep(2000);
    await touch(app, 'HouseAds/Interstitial/CloseButton');
    await scene(app, 'TalkingScene');
    await sleep(1500);
    await run(app, 'screenshot web_home.png');
    await app.browser.screenshot(path.join(kOut, 'page_home.png'));
    const log = await logOf(app);
    fs.writeFileSync(path.join(kOut, 'first_start.log'), log);
    assert.match(log, /the age gate asks for a year of birth/);
    assert.match(log, /Scene 'TalkingScene' opened/);
    assert.doesNotMatch(app.browser.console.join('\n'), /exception:/);
  } finally {
    await app.close();
  }
  // The native build's picture of the same moment, headless at the same size.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-native-'));
  fs.writeFileSync(path.join(folder, 'road.txt'),
                   'wait 0.5\n' + kFirstStart + 'wait 0.5\nscreenshot native_home.png\n');
  execFileSync(kNative, ['--headless', '--size', '1080x1920', '--data', path.join(folder, 'data'),
                         '--script', path.join(folder, 'road.txt')], { timeout: 120000 });
  fs.copyFileSync(path.join(folder, 'native_home.png'), path.join(kOut, 'native_home.png'));
  const native = audio.readPng(path.join(kOut, 'native_home.png'));
  for (const shot of ['web_home.png', 'page_home.png']) {
    const web = audio.readPng(path.join(kOut, shot));
    const { differing, mean } = audio.compareImages(web, native);
    // Mochi breathes and blinks: the same scene, not the same instant.
    assert.ok(differing < 0.12 && mean < 12, `${shot}: ${(differing * 100).toFixed(1)} % of the ` +
              `pixels differ (mean ${mean.toFixed(1)}) from the native build's home`);
  }
  fs.rmSync(folder, { recursive: true, force: true });
});

/// The fake microphone as a page hears it without the browser's voice processing (as the app's
/// page asks for it).
async function heardByAPage(micWav, seconds) {
  const server = await startServer({ root: path.join(__dirname, 'probe'), seconds: 120 });
  const browser = await launchChromium({ micWav, seconds: 120 });
  try {
    await browser.goto(server.url);
    const heard = await browser.eval(`(async () => {
      const stream = await navigator.mediaDevices.getUserMedia({ audio: {
        echoCancellation: false, noiseSuppression: false, autoGainControl: false } });
      const ctx = new AudioContext();
      const node = ctx.createScriptProcessor(4096, 1, 1);
      const out = [];
      node.onaudioprocess = (e) => { out.push(...e.inputBuffer.getChannelData(0)); };
      ctx.createMediaStreamSource(stream).connect(node);
      node.connect(ctx.destination);
      await new Promise((r) => setTimeout(r, ${seconds * 1000}));
      await ctx.close();
      return { rate: ctx.sampleRate, samples: out };
    })()`, (seconds + 30) * 1000);
    return { rate: heard.rate, samples: Float32Array.from(heard.samples) };
  } finally {
    await browser.close();
    await server.close();
  }
}

test('a spoken sentence comes back from the speakers higher', { skip: kSkip }, async () => {
  // The fake microphone plays its file over and over: the sentence, then a quiet while for
  // Mochi to answer.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-voice-'));
  const spoken = path.join(folder, 'spoken.wav');
  execFileSync('espeak-ng', ['-s', '150', '-w', spoken, 'Hello Mochi, do you want to play with me?']);
  const speech = audio.readWav(spoken);
  const voice = audio.mono(speech).map((v) => v * 0.3 / audio.peak(audio.mono(speech)));
  const padded = new Float32Array(voice.length + speech.rate * 7);
  padded.set(voice);
  const mic = path.join(folder, 'mic.wav');
  audio.writeWav(mic, padded, speech.rate);
  const app = await openApp({ micWav: mic });
  try {
    await firstStart(app);
    await app.browser.eval('mochi.recordSpeakers(true)');
    await logHas(app, '--->TALKING start recording ', 30000);
    await logHas(app, '--->TALKING success recording ', 30000);
    const from = await app.browser.eval('mochi.logCount()');
    await app.browser.waitFor(
        `mochi.logFrom(${from}).includes('--->TALKING start volume listening ')`, 30000);
    await run(app, 'speakers voice_answer.wav');
  } finally {
    await app.close();
  }
  const heard = audio.readWav(path.join(kOut, 'voice_answer.wav'));
  const out = audio.mono(heard);
  const span = audio.loudSpan(out, heard.rate, 0.01);
  assert.ok(span, 'the speakers stayed silent');
  const answer = out.subarray(Math.floor(span[0] * heard.rate), Math.floor(span[1] * heard.rate));
  assert.ok(span[1] - span[0] > 0.9 * (voice.length / speech.rate) * 0.8, 'the answer is short');
  // Compared with the sentence as the page's microphone delivers it.
  const micHeard = await heardByAPage(mic, 4);
  const inPitch = audio.medianPitch(micHeard.samples, micHeard.rate);
  const outPitch = audio.medianPitch(answer, heard.rate);
  assert.ok(inPitch > 60, `no pitch in the spoken sentence (${inPitch})`);
  assert.ok(Math.abs(inPitch / audio.medianPitch(voice, speech.rate) - 1) < 0.03,
            'the page\'s microphone changed the voice');
  assert.ok(Math.abs(outPitch / inPitch - kPitchRatio) < 0.08,
            `pitch ratio ${(outPitch / inPitch).toFixed(3)}, not ${kPitchRatio.toFixed(3)}`);
  fs.rmSync(folder, { recursive: true, force: true });
});

test('the piano\'s notes and a dance song are heard', { skip: kSkip }, async () => {
  const app = await openApp();
  try {
    await firstStart(app,
              'press Canvas/HomeButtons/GamesButton\nwait 1\n' +
              'press Canvas/GameSelector/Rooms/Mochi_Music\n' +
              'expect scene AdsScene\nexpect scene Mochi_Music\nwait 1.5\n');
    // Each key alone, so its note is what the recording holds.
    const notes = {};
    for (const key of ['Key_DO', 'Key_MI', 'Key_SOL']) {
      await run(app, `press Canvas/BottomUI/${key}\nwait 0.6\nspeakers piano_${key}.wav\n`);
      const wav = audio.readWav(path.join(kOut, `piano_${key}.wav`));
      const s = audio.mono(wav);
      notes[key] = { rms: audio.rms(s), pitch: audio.medianPitch(s, wav.rate, 100, 2000) };
    }
    for (const [key, note] of Object.entries(notes)) {
      assert.ok(note.rms > 0.01, `${key} was not heard (rms ${note.rms})`);
    }
    assert.ok(notes.Key_DO.pitch < notes.Key_MI.pitch && notes.Key_MI.pitch < notes.Key_SOL.pitch,
              `the notes do not rise: ${JSON.stringify(notes)}`);
    // Out of the room by the browser's Back, the device's back key.
    await app.browser.back();
    await run(app, 'expect scene AdsScene\nexpect scene TalkingScene\nwait 1\n' +
              'press Canvas/HomeButtons/GamesButton\nwait 1\n' +
              'press Canvas/GameSelector/Rooms/Mochi_Dance\nexpect scene Mochi_Dance\nwait 1.5\n' +
              'press Canvas/TopUi/SongMenuButton\nwait 0.5\n' +
              'press Canvas/SongMenu/SongList/Viewport/Content/Song song_mochi_bounce\n' +
              'wait 3\nspeakers dance_song.wav\nscreenshot web_dance.png\n');
    const dance = audio.readWav(path.join(kOut, 'dance_song.wav'));
    const s = audio.mono(dance);
    assert.ok(audio.rms(s, Math.floor(dance.rate * 0.5)) > 0.05, 'the dance song was not heard');
  } finally {
    await app.close();
  }
});

test('answers and a downloaded song survive a reload, and the song then plays offline',
     { skip: kSkip }, async () => {
  // The configuration host served over HTTP by the test: the shipped files and the pictures the
  // build rasterises for them (the house ads').
  const hostRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-host-'));
  fs.cpSync(path.join(kRepo, 'assets/config'), hostRoot, { recursive: true });
  fs.cpSync(path.join(kResources, 'config'), hostRoot, { recursive: true });
  const host = await startServer({ root: hostRoot, seconds: 600 });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-profile-'));
  const online = ['--set', `configHost=http://127.0.0.1:${host.port}`];
  const app = await openApp({ args: online, profile });
  try {
    await firstStart(app,
              'press Canvas/HomeButtons/GamesButton\nwait 1\n' +
              'press Canvas/GameSelector/Rooms/Mochi_Dance\nexpect scene Mochi_Dance\nwait 1.5\n' +
              'press Canvas/TopUi/SongMenuButton\nwait 0.5\n' +
              'press Canvas/SongMenu/SongList/Viewport/Content/Song song_sunny_day\n' +
              'wait 4\nexpect log DC downloaded song\n');
    // Saved to the browser's storage before the page goes.
    await app.browser.waitFor('mochi.synced()', 10000);
    // A reload: the answers are kept, so the splash asks nothing and goes home past the ad of a
    // later start.
    await app.load(online);
    await run(app, 'expect scene AdsScene\nwait 2\npress HouseAds/Interstitial/CloseButton\n' +
              'expect scene TalkingScene\n');
    assert.doesNotMatch(await logOf(app), /the age gate asks for a year of birth/,
                        'the answers were lost');
    // The host gone: the dance room plays the kept song from the device.
    await host.close();
    await app.load(['--scene', 'Mochi_Dance', '--set', 'configHost=http://127.0.0.1:9']);
    await run(app, 'expect scene Mochi_Dance\nwait 1.5\n' +
              'press Canvas/TopUi/SongMenuButton\nwait 0.5\n' +
              'press Canvas/SongMenu/SongList/Viewport/Content/Song song_sunny_day\n' +
              'wait 2.5\nspeakers offline_song.wav\n');
    const after = await logOf(app);
    assert.match(after, /failed getting jukebox/);
    assert.match(after, /got audiofile, length is/);
    assert.strictEqual(after.split('DC downloaded song').length - 1, 0, 'downloaded again');
    const wav = audio.readWav(path.join(kOut, 'offline_song.wav'));
    assert.ok(audio.rms(audio.mono(wav), Math.floor(wav.rate)) > 0.05, 'the kept song is silent');
  } finally {
    await app.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(hostRoot, { recursive: true, force: true });
  }
});

test('a configuration host that fails shows the no-connection sign', { skip: kSkip }, async () => {
  const failing = await startServer({
    root: null, seconds: 120,
    routes: new Proxy({}, { get: () => (req, res, headers) => { res.writeHead(500, headers); res.end('down\n'); } }),
  });
  const app = await openApp({ args: ['--set', `configHost=http://127.0.0.1:${failing.port}`] });
  try {
    await logHas(app, 'Splash: no connection', 40000);
    await app.browser.screenshot(path.join(kOut, 'page_no_connection.png'));
    assert.doesNotMatch(await logOf(app), /the age gate asks for a year of birth/);
  } finally {
    await app.close();
    await failing.close();
  }
});
