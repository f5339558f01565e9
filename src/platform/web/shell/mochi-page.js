// The page's side of the app (run before the app's module): the canvas, the run options from
// the address, the first touch that unlocks sound, the browser's Back as the device back key,
// and `Module.mochi`, through which a test runs the headless script steps in the page.
//
//   index.html?arg=--lang&arg=es&arg=--set&arg=configHost=http://...   one argument each
//
// mochi.run(text) runs a script: `wait` and `expect scene` on the browser's own frames (sound,
// microphone and network go on in real time), every other step in the app's interpreter. It
// resolves to { failures, log, files } where files holds, base64, what the script's
// `screenshot` and `speakers` steps wrote.

// The threads' workers load the same script: the page's part runs in the page only.
if (typeof window === 'object' && typeof document === 'object') (function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  Module['arguments'] = params.getAll('arg');
  Module['canvas'] = document.getElementById('canvas');
  Module['print'] = function (text) { console.log(text); };
  Module['printErr'] = function (text) { console.warn(text); };

  var mochi = { started: false, loadedAt: performance.now(), startedAt: 0, firstFrameAt: 0 };
  Module['mochi'] = mochi;
  window.mochi = mochi;

  Module['mochiStarted'] = function () {
    mochi.started = true;
    mochi.startedAt = performance.now();
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
    requestAnimationFrame(function () { mochi.firstFrameAt = performance.now(); });
  };

  // [SECTION] Sound: a page may start sound only after a touch, a click or a key.
  function audioContext() {
    var sdl = Module['SDL2'];
    return sdl && sdl.audioContext ? sdl.audioContext : null;
  }
  function unlock() {
    var ctx = audioContext();
    // 'interrupted': iOS's state after a call or a while in the background.
    if (ctx && (ctx.state === 'suspended' || ctx.state === 'interrupted') && !document.hidden) ctx.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });

  // The microphone as the desktop hears it: without the browser's call processing (echo
  // cancellation, noise suppression, automatic gain), which would reshape the child's voice before
  // Mochi repeats it and move the levels the voice loop listens for.
  var media = navigator.mediaDevices;
  if (media && media.getUserMedia) {
    var ask = media.getUserMedia.bind(media);
    media.getUserMedia = function (constraints) {
      if (constraints && constraints.audio === true) {
        constraints = Object.assign({}, constraints, {
          audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false },
        });
      }
      return ask(constraints);
    };
  }

  // Touches are the app's alone: no scrolling, zooming, text selection or mouse made of them.
  var canvas = Module['canvas'];
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
    canvas.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  // [SECTION] Back: one entry of the page's own in the history; leaving it is the back key.
  function onPopState() {
    history.pushState({ mochi: true }, '');
    if (Module['_mochi_web_back']) Module['_mochi_web_back']();
  }
  history.pushState({ mochi: true }, '');
  window.addEventListener('popstate', onPopState);
  Module['mochiLeave'] = function () {
    window.removeEventListener('popstate', onPopState);
    history.go(-2);
  };

  // [SECTION] The speakers' recording: what the page's audio output played, from its start.
  var recorder = { on: false, rate: 48000, channels: [], frames: 0, hooked: null };
  function hookSpeakers() {
    var sdl = Module['SDL2'];
    var node = sdl && sdl.audio && sdl.audio.scriptProcessorNode;
    if (!node || recorder.hooked === node) return;
    var play = node['onaudioprocess'];
    recorder.hooked = node;
    recorder.rate = sdl.audioContext.sampleRate;
    node['onaudioprocess'] = function (e) {
      play.call(node, e);
      if (!recorder.on) return;
      var out = e.outputBuffer;
      for (var c = 0; c < out.numberOfChannels; ++c) {
        if (!recorder.channels[c]) recorder.channels[c] = [];
        recorder.channels[c].push(new Float32Array(out.getChannelData(c)));
      }
      recorder.frames += out.length;
    };
  }
  setInterval(hookSpeakers, 100);
  mochi.recordSpeakers = function (on) {
    hookSpeakers();
    if (on && !recorder.on) { recorder.channels = []; recorder.frames = 0; }
    recorder.on = on;
  };
  // A 16-bit WAV of what was recorded, written into the page's files.
  Module['mochiWriteSpeakers'] = function (path) {
    var channels = Math.max(1, recorder.channels.length);
    var frames = recorder.frames;
    if (frames === 0) return 0;
    var bytes = new DataView(new ArrayBuffer(44 + frames * channels * 2));
    function text(at, s) { for (var i = 0; i < s.length; ++i) bytes.setUint8(at + i, s.charCodeAt(i)); }
    text(0, 'RIFF'); bytes.setUint32(4, 36 + frames * channels * 2, true); text(8, 'WAVE');
    text(12, 'fmt '); bytes.setUint32(16, 16, true); bytes.setUint16(20, 1, true);
    bytes.setUint16(22, channels, true); bytes.setUint32(24, recorder.rate, true);
    bytes.setUint32(28, recorder.rate * channels * 2, true); bytes.setUint16(32, channels * 2, true);
    bytes.setUint16(34, 16, true); text(36, 'data'); bytes.setUint32(40, frames * channels * 2, true);
    for (var c = 0; c < channels; ++c) {
      var at = 0;
      (recorder.channels[c] || []).forEach(function (block) {
        for (var i = 0; i < block.length; ++i, ++at) {
          var v = Math.max(-1, Math.min(1, block[i]));
          bytes.setInt16(44 + (at * channels + c) * 2, v < 0 ? v * 32768 : v * 32767, true);
        }
      });
    }
    FS.writeFile(path, new Uint8Array(bytes.buffer));
    return 1;
  };

  // [SECTION] The script steps
  function sleep(ms) { return new Promise(function (r) { setTimeout(r, ms); }); }
  function frames(n) {
    return new Promise(function (resolve) {
      function next() { if (n-- <= 0) resolve(); else requestAnimationFrame(next); }
      next();
    });
  }
  mochi.activeScene = function () { return UTF8ToString(Module['_mochi_active_scene']()); };
  mochi.logCount = function () { return Module['_mochi_log_count'](); };
  mochi.logFrom = function (from) { return UTF8ToString(Module['_mochi_log_from'](from)); };
  // The engine's mean frame time since the last call: { ms, frames }.
  mochi.frameTimes = function () {
    var ms = Module['_mochi_web_frame_ms']();
    return { ms: ms, frames: Module['_mochi_web_frames_timed']() };
  };
  mochi.synced = function () { return Module['_mochi_web_is_synced']() === 1; };
  // Where to touch the object at a scene path, in CSS pixels: [x, y], or null.
  mochi.pressPoint = function (path) {
    var at = UTF8ToString(ccall('mochi_press_point', 'number', ['string'], [path]));
    return at ? at.split(' ').map(Number) : null;
  };
  function runLine(line, number, folder) {
    return ccall('mochi_script_line', 'number', ['string', 'number', 'string'],
                 [line, number, folder]);
  }
  function toBase64(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000) {
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(s);
  }
  var kExpectSceneMs = 10000;
  mochi.run = async function (text, folder) {
    folder = folder || '/tmp/script';
    try { FS.mkdirTree(folder); } catch (e) { /* exists */ }
    var logStart = mochi.logCount();
    var lines = text.split('\n').map(function (l) { var h = l.indexOf('#'); return h >= 0 ? l.slice(0, h) : l; });
    var lastSpeakers = -1;
    lines.forEach(function (l, i) { if (l.trim().split(/\s+/)[0] === 'speakers') lastSpeakers = i; });
    if (lastSpeakers >= 0) mochi.recordSpeakers(true);
    var failures = 0, files = {}, fps = 60;
    for (var i = 0; i < lines.length; ++i) {
      var line = lines[i], words = line.trim().split(/\s+/), verb = words[0];
      if (!verb) continue;
      var waitsHere = false;
      if (verb === 'fps' && Number(words[1]) > 0 && Number(words[1]) <= 1000) fps = Number(words[1]);
      if (verb === 'wait' && words.length <= 3) {
        var amount = Number(words[1]), unit = words[2] || 's';
        if (unit === 'frames' || unit === 'frame') {
          if (Number.isInteger(amount) && amount >= 0 && amount <= 1000000) { await frames(amount); waitsHere = true; }
        } else if (unit === 's' && amount >= 0 && amount <= 86400) {
          await sleep(amount * 1000); waitsHere = true;
        }
      }
      if (verb === 'expect' && words[1] === 'scene' && words.length === 3) {
        var until = performance.now() + kExpectSceneMs;
        while (mochi.activeScene() !== words[2] && performance.now() < until) await frames(1);
      }
      if (!waitsHere) {
        var held = runLine(line, i + 1, folder);
        if (held !== 1) ++failures;
        if ((verb === 'screenshot' || verb === 'speakers') && held === 1 && words[1]) {
          var path = words[1][0] === '/' ? words[1] : folder + '/' + words[1];
          files[words[1]] = toBase64(FS.readFile(path));
        }
      }
      if (i === lastSpeakers) mochi.recordSpeakers(false);
      await frames(1);
    }
    return { failures: failures, log: mochi.logFrom(logStart), files: files };
  };
})();
