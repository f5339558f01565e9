// The page's resource packages and its service worker (run before the app's module).
//
// The page opens with what the splash draws (preloaded with the module). Every other resource of
// the build arrives in a package (tools/web/pack.js: packages.json lists them, in the preloaded
// /resources): the home scene's first, then each room's, one at a time, from the first frame on.
// A scene that the app asks for (WebPackages.cpp) whose packages have not all arrived has them
// fetched at once, before the rest. A package lands in the page's files whole, after its size and
// hash are checked (the hash where the page is a secure context); one that fails is fetched
// again. Once every package is in, the service worker (sw.js) is registered: it keeps the bundle
// in the browser's cache for the next visit.
//
// Module.mochiPackages: sceneReady(scene), sceneProgress(scene), arrived (a count), start(),
// and list (name, bytes, received, done of each) for the tests.

if (typeof window === 'object' && typeof document === 'object') (function () {
  'use strict';
  var kRetryMs = 2000;
  var kMaxRetryMs = 30000;
  var kManifest = '/resources/packages.json';

  var state = { arrived: 0, list: [], started: false, manifest: null, failed: false };
  Module['mochiPackages'] = state;

  function note(text, isError) {
    if (Module['_mochi_web_packages_note']) {
      ccall('mochi_web_packages_note', null, ['string', 'number'], [text, isError ? 1 : 0]);
    } else {
      (isError ? console.warn : console.log)(text);
    }
  }

  /// The manifest, read from the preloaded files once the runtime is up; null before (or when
  /// this page has none: then nothing is waited for).
  function manifest() {
    if (state.manifest || state.failed) return state.manifest;
    if (typeof FS === 'undefined' || !Module['calledRun']) return null;
    try {
      state.manifest = JSON.parse(FS.readFile(kManifest, { encoding: 'utf8' }));
    } catch (e) {
      state.failed = true;
      note('Resources: no package list in the bundle (' + e + '); every resource is in it', true);
      return null;
    }
    state.list = state.manifest.packages.map(function (p) {
      return { name: p.name, file: p.file, bytes: p.bytes, scenes: p.scenes, sha256: p.sha256,
               files: p.files, received: 0, done: false, fetching: false };
    });
    return state.manifest;
  }

  /// The packages `scene` waits for; null while the list is not read.
  function needsOf(scene) {
    var m = manifest();
    if (!m) return state.failed ? [] : null;
    if (m.startScenes.indexOf(scene) >= 0) return [];
    return state.list.filter(function (p) {
      return p.scenes === '*' || p.scenes.indexOf(scene) >= 0;
    });
  }

  state.sceneReady = function (scene) {
    var needs = needsOf(scene);
    if (!needs) return false;
    var ready = needs.every(function (p) { return p.done; });
    if (!ready && state.started) needs.forEach(function (p) { if (due(p)) fetchPackage(p); });
    showWaiting(ready ? null : scene);
    return ready;
  };

  // [SECTION] While a scene waits: after a moment, a bar over the page that fills as its
  // packages arrive (the app's own picture behind it stays as it is).
  var kWaitingShownAfterMs = 400;
  var waiting = { scene: null, since: 0, box: null, fill: null };
  function showWaiting(scene) {
    if (scene !== waiting.scene) {
      waiting.scene = scene;
      waiting.since = performance.now();
    }
    var show = scene !== null && performance.now() - waiting.since >= kWaitingShownAfterMs;
    if (show && !waiting.box) {
      var box = document.createElement('div');
      box.id = 'mochi-waiting';
      box.setAttribute('role', 'progressbar');
      box.style.cssText = 'position:fixed;left:50%;top:50%;transform:translate(-50%,-50%);' +
          'width:50vmin;height:4.5vmin;padding:1vmin;border-radius:4vmin;background:#fff6fa;' +
          'box-shadow:0 0.6vmin 0 #b0487a;pointer-events:none;z-index:2';
      var fill = document.createElement('div');
      fill.style.cssText = 'height:100%;width:0;border-radius:3vmin;background:#e0609a;' +
          'transition:width 0.2s';
      box.appendChild(fill);
      document.body.appendChild(box);
      waiting.box = box;
      waiting.fill = fill;
    }
    if (waiting.box) {
      waiting.box.style.display = show ? 'block' : 'none';
      if (show) {
        var share = Math.round(state.sceneProgress(scene) * 100);
        waiting.fill.style.width = share + '%';
        waiting.box.setAttribute('aria-valuenow', String(share));
      }
    }
  }

  state.sceneProgress = function (scene) {
    var needs = needsOf(scene);
    if (!needs) return 0;
    var total = 0, got = 0;
    needs.forEach(function (p) { total += p.bytes; got += p.done ? p.bytes : p.received; });
    return total > 0 ? got / total : 1;
  };

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
      return (b < 16 ? '0' : '') + b.toString(16);
    }).join('');
  }

  function land(p, bytes) {
    var root = state.manifest.root;
    p.files.forEach(function (f) {
      var file = root + '/' + f[0];
      FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      FS.writeFile(file, bytes.subarray(f[1], f[1] + f[2]));
    });
    p.done = true;
    p.received = p.bytes;
    state.arrived += 1;
    note('Resources: package ' + p.name + ' arrived (' + p.files.length + ' files, ' + p.bytes + ' bytes)', false);
    if (state.list.every(function (q) { return q.done; })) keepForNextVisit();
  }

  function fetchPackage(p) {
    p.fetching = true;
    p.received = 0;
    fetch(p.file).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      var reader = response.body.getReader(), chunks = [], got = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) return;
          chunks.push(r.value);
          got += r.value.length;
          p.received = Math.min(got, p.bytes);
          return pump();
        });
      }
      return pump().then(function () {
        if (got !== p.bytes) throw new Error(got + ' bytes where ' + p.bytes + ' were listed');
        var all = new Uint8Array(got), at = 0;
        chunks.forEach(function (c) { all.set(c, at); at += c.length; });
        // A page on a plain http address of another machine has no digests: the size is all
        // that is checked there.
        if (!(window.crypto && crypto.subtle)) return all;
        return crypto.subtle.digest('SHA-256', all).then(function (digest) {
          if (hex(digest) !== p.sha256) throw new Error('its bytes are not the listed ones');
          return all;
        });
      });
    }).then(function (bytes) {
      p.fetching = false;
      land(p, bytes);
      next();
    }).catch(function (e) {
      p.fetching = false;
      p.received = 0;
      // Again after 2 s, then after twice as long each time, up to half a minute.
      p.retryMs = Math.min(kMaxRetryMs, p.retryMs ? p.retryMs * 2 : kRetryMs);
      note('Resources: package ' + p.name + ' could not be fetched (' + e.message +
           '); trying again in ' + p.retryMs / 1000 + ' s', true);
      p.retryAt = performance.now() + p.retryMs;
      setTimeout(next, p.retryMs);
    });
  }

  /// Whether `p` may be fetched now: not in, not on its way, not waiting to be tried again.
  function due(p) {
    return !p.done && !p.fetching && !(p.retryAt > performance.now());
  }

  /// The next package in the list's order, when none is on its way.
  function next() {
    if (state.list.some(function (p) { return p.fetching; })) return;
    var p = state.list.find(due);
    if (p) fetchPackage(p);
  }

  /// Called by the platform once the app has started: the fetches begin after the first frame.
  state.start = function () {
    if (state.started) return;
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        state.started = true;
        if (!manifest()) {
          keepForNextVisit();
          return;
        }
        next();
      });
    });
  };

  // [SECTION] The service worker: the bundle kept for the next visit, offline too.
  var registered = false;
  function keepForNextVisit() {
    if (registered || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    registered = true;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      note('Offline: the bundle is kept in the browser for the next visit', false);
      // A worker already in charge (a later visit): whether the server has a newer build, whose
      // worker then fetches it for the start after this one.
      // Offline the check fails, and the kept build goes on.
      if (navigator.serviceWorker.controller) registration.update().catch(function () {});
    }, function (e) {
      note('Offline: no service worker (' + e + '); the next visit fetches the bundle again', true);
    });
  }
})();
