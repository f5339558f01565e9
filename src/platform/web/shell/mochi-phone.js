// The page's side of the app on a phone (run before the app's module, after mochi-page.js): the
// safe area the canvas keeps to, the page hidden and shown, the cameras (getUserMedia), the
// share sheet and downloads, the microphone's refusal, and no browser menus under a finger.
// The app's side is WebPhone.cpp, WebCameras.cpp and WebGallery.cpp: `Module.mochiPhone`.

if (typeof window === 'object' && typeof document === 'object') (function () {
  'use strict';
  var phone = { micRefused: false, micTold: false };
  Module['mochiPhone'] = phone;

  /// A line in the app's log (once the app runs; the page's console before).
  function log(text, error) {
    if (Module['_mochi_web_log'] && Module['calledRun']) {
      ccall('mochi_web_log', null, ['string', 'number'], [text, error ? 1 : 0]);
    } else {
      console.log(text);
    }
  }

  // [SECTION] The safe area: CSS pixels at each side that a notch, a status bar or a home
  // indicator covers (env(safe-area-inset-*), with viewport-fit=cover). The canvas keeps inside
  // them (index.html); read through an element that is padded by them, at most every 200 ms.
  var probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
      'pointer-events:none;padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
      'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
  document.documentElement.appendChild(probe);
  var insets = { top: 0, right: 0, bottom: 0, left: 0 }, insetsAt = -1e9;
  phone.insets = function () {
    var now = performance.now();
    if (now - insetsAt < 200) return insets;
    insetsAt = now;
    var s = getComputedStyle(probe);
    var px = function (v) { return Math.max(0, Math.round(parseFloat(v) || 0)); };
    insets = { top: px(s.paddingTop), right: px(s.paddingRight), bottom: px(s.paddingBottom),
               left: px(s.paddingLeft) };
    return insets;
  };
  window.addEventListener('resize', function () { insetsAt = -1e9; });

  // The bands above and below the canvas, painted as the screen's edges (WebBands.cpp): each a
  // left-to-right blend of its row's `segments` pieces, `rgb` holding the top row's and then the
  // bottom row's, three bytes a piece.
  phone.paintBands = function (rgb, segments) {
    ['band-top', 'band-bottom'].forEach(function (id, band) {
      var element = document.getElementById(id);
      if (!element) return;
      var colours = [], flat = true;
      for (var s = 0; s < segments; ++s) {
        var at = (band * segments + s) * 3;
        colours.push([rgb[at], rgb[at + 1], rgb[at + 2]]);
        for (var c = 0; c < 3; ++c) flat = flat && Math.abs(rgb[at + c] - rgb[band * segments * 3 + c]) <= 2;
      }
      var css = function (c) { return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')'; };
      if (flat) {
        element.style.background = css(colours[0]);
        return;
      }
      element.style.background = 'linear-gradient(to right, ' + colours.map(function (c, s) {
        return css(c) + ' ' + ((s + 0.5) * 100 / segments).toFixed(2) + '%';
      }).join(', ') + ')';
    });
  };

  // [SECTION] Hidden and shown: a phone's app in the background and back.
  // The page's sound stops too (a hidden page plays on otherwise), and starts again when it
  // shows, or at the next touch where the browser wants one.
  document.addEventListener('visibilitychange', function () {
    if (Module['_mochi_web_visible']) Module['_mochi_web_visible'](document.hidden ? 0 : 1);
    var sdl = Module['SDL2'], ctx = sdl && sdl.audioContext;
    if (!ctx || ctx.state === 'closed') return;
    var change = document.hidden ? ctx.suspend() : ctx.resume();
    if (change && change.catch) change.catch(function () { /* the next touch resumes it */ });
  });

  // [SECTION] No browser menus, selection or zoom under a child's fingers.
  ['contextmenu', 'selectstart', 'dragstart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  // [SECTION] The microphone: a refusal means Mochi does not listen (no error box).
  var media = navigator.mediaDevices;
  function refused(e) { return e && (e.name === 'NotAllowedError' || e.name === 'SecurityError'); }
  if (media && media.getUserMedia) {
    var ask = media.getUserMedia.bind(media);
    media.getUserMedia = function (constraints) {
      var asked = ask(constraints);
      if (constraints && constraints.audio && !constraints.video) {
        asked.catch(function (e) {
          if (refused(e)) {
            phone.micRefused = true;
            phone.tellMicRefused();
          } else {
            log('Microphone: none to listen with (' + (e && e.name) + ')');
          }
        });
      }
      return asked;
    };
  }
  /// One line per page, whichever side learns of the refusal first.
  phone.tellMicRefused = function () {
    if (phone.micTold) return;
    phone.micTold = true;
    log('Microphone: the permission was refused; Mochi does not listen');
  };
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({ name: 'microphone' }).then(function (status) {
      if (status.state === 'denied') phone.micRefused = true;
      status.onchange = function () { phone.micRefused = status.state === 'denied'; };
    }, function () { /* this browser does not say */ });
  }

  // [SECTION] Cameras: a video element per opened camera, drawn into a canvas of the app's
  // picture size when a new frame has come.
  var known = -1;  // cameras the page knows of; -1 until the browser has said
  function countCameras() {
    if (!media || !media.enumerateDevices || !media.getUserMedia) { known = 0; return; }
    media.enumerateDevices().then(function (list) {
      known = list.filter(function (d) { return d.kind === 'videoinput'; }).length;
    }, function () { known = 0; });
  }
  countCameras();
  if (media && media.addEventListener) media.addEventListener('devicechange', countCameras);
  var cameraRefused = false, opened = {}, nextCamera = 1;
  // Allowed again in the browser's settings: the booth may ask again.
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({ name: 'camera' }).then(function (status) {
      status.onchange = function () { if (status.state !== 'denied') cameraRefused = false; };
    }, function () { /* this browser does not say */ });
  }

  function endStream(c) {
    if (c.stream) c.stream.getTracks().forEach(function (t) { t.stop(); });
    if (c.video) { c.video.srcObject = null; c.video.remove(); }
    c.stream = null; c.video = null; c.fresh = false; c.lastTime = -1;
  }
  function watchFrames(c, video) {
    if (!video.requestVideoFrameCallback) return;
    c.frameCallbacks = true;
    var next = function () {
      if (c.video !== video) return;
      c.fresh = true;
      video.requestVideoFrameCallback(next);
    };
    video.requestVideoFrameCallback(next);
  }

  phone.cameras = {
    /// How many cameras the page may use: none once the user has refused them; 1 while the
    /// browser has not said how many there are (the booth then asks).
    count: function () {
      if (cameraRefused) return 0;
      return known < 0 ? (media && media.getUserMedia ? 1 : 0) : known;
    },
    open: function (front, width, height, fps) {
      var id = nextCamera++;
      opened[id] = { front: front, width: width, height: height, fps: fps, state: 'closed',
                     reading: false, stream: null, video: null, fresh: false, lastTime: -1,
                     frameCallbacks: false, canvas: null };
      return id;
    },
    start: function (id) {
      var c = opened[id];
      if (!c) return false;
      if (cameraRefused) {
        log('Camera: the permission was refused before; the browser is not asked again', true);
        return false;
      }
      c.reading = true;
      if (c.state === 'live' || c.state === 'asking') return true;
      c.state = 'asking';
      // The sensor's own shape, landscape: a phone turns it upright as it is held.
      media.getUserMedia({ audio: false, video: {
        facingMode: { ideal: c.front ? 'user' : 'environment' },
        width: { ideal: c.height }, height: { ideal: c.width }, frameRate: { ideal: c.fps } } })
        .then(function (stream) {
          if (c.state !== 'asking') { stream.getTracks().forEach(function (t) { t.stop(); }); return; }
          var video = document.createElement('video');
          video.muted = true;
          video.playsInline = true;
          video.setAttribute('playsinline', '');
          // In the page (some browsers decode no frames of a video outside it), out of sight.
          video.style.cssText = 'position:fixed;left:0;top:0;width:2px;height:2px;opacity:0;' +
                                'pointer-events:none;';
          document.body.appendChild(video);
          video.srcObject = stream;
          c.stream = stream;
          c.video = video;
          c.state = 'live';
          watchFrames(c, video);
          stream.getVideoTracks().forEach(function (t) {
            t.addEventListener('ended', function () {
              if (c.stream === stream) { c.state = 'lost'; log('Camera: its stream ended', true); }
            });
          });
          var played = video.play();
          if (played && played.catch) played.catch(function (e) { log('Camera: the video does not play: ' + e, true); });
          var s = stream.getVideoTracks()[0].getSettings();
          log('Camera: ' + (c.front ? 'front' : 'back') + ' stream ' + s.width + ' x ' + s.height +
              (s.facingMode ? ' facing ' + s.facingMode : ''));
        }, function (e) {
          if (c.state !== 'asking') return;
          c.state = 'lost';
          if (refused(e)) {
            cameraRefused = true;
            log('Camera: the permission was refused; the booth shows no camera', true);
          } else {
            log('Camera: none to open (' + (e && e.name) + ')', true);
          }
        });
      return true;
    },
    pause: function (id) { if (opened[id]) opened[id].reading = false; },
    stop: function (id) {
      var c = opened[id];
      if (!c) return;
      endStream(c);
      c.state = 'closed';
      c.reading = false;
    },
    close: function (id) {
      if (!opened[id]) return;
      endStream(opened[id]);
      delete opened[id];
    },
    /// 1: a new picture is at `rgba` (width x height x 4 bytes); 0: nothing new; 2: lost.
    read: function (id, rgba) {
      var c = opened[id];
      if (!c || c.state === 'lost') return 2;
      var video = c.video;
      if (c.state !== 'live' || !c.reading || !video || video.readyState < 2 || !video.videoWidth) return 0;
      if (c.frameCallbacks) {
        if (!c.fresh) return 0;
        c.fresh = false;
      } else {
        if (video.currentTime === c.lastTime) return 0;
        c.lastTime = video.currentTime;
      }
      if (!c.canvas) {
        c.canvas = document.createElement('canvas');
        c.canvas.width = c.width;
        c.canvas.height = c.height;
        c.context = c.canvas.getContext('2d', { willReadFrequently: true });
      }
      // Cut to fill the picture, centred.
      var vw = video.videoWidth, vh = video.videoHeight;
      var scale = Math.max(c.width / vw, c.height / vh);
      var sw = c.width / scale, sh = c.height / scale;
      c.context.drawImage(video, (vw - sw) / 2, (vh - sh) / 2, sw, sh, 0, 0, c.width, c.height);
      HEAPU8.set(c.context.getImageData(0, 0, c.width, c.height).data, rgba);
      return 1;
    },
  };

  // [SECTION] The share sheet and downloads. One sheet at a time: a share asked while it is open
  // goes with the photo in it.
  var sheet = 0, nextHandOver = 1;
  function download(bytes, name, type) {
    var url = URL.createObjectURL(new Blob([bytes], { type: type }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.style.display = 'none';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
  phone.gallery = {
    /// Hands `bytes` over as the file `name`; its number, whose end and outcome the app hears of
    /// (mochi_web_gallery_ended: 0 shared or downloaded, 1 the sheet closed without sharing,
    /// 2 failed), or 0 when nothing could be handed over.
    handOver: function (bytes, name, type, share) {
      var what = share ? 'Share sheet: ' : 'Gallery: ';
      if (share && sheet) {
        log(what + name + ' goes with the photo already in the share sheet');
        return sheet;
      }
      var id = nextHandOver++;
      var kDone = 0, kClosed = 1, kFailed = 2;
      var ended = function (outcome) {
        if (sheet === id) sheet = 0;
        if (Module['_mochi_web_gallery_ended']) Module['_mochi_web_gallery_ended'](id, outcome);
      };
      var file = null;
      try { file = new File([bytes], name, { type: type }); } catch (e) { file = null; }
      var sheetTakes = false;
      try {
        sheetTakes = !!(file && navigator.share && navigator.canShare &&
                        navigator.canShare({ files: [file] }));
      } catch (e) { sheetTakes = false; }
      var fallBack = function (why) {
        try {
          download(bytes, name, type);
          log(what + name + ' downloaded (' + why + ')');
          return true;
        } catch (e) {
          log(what + name + ' could not be downloaded: ' + e, true);
          return false;
        }
      };
      if (!sheetTakes) {
        if (!fallBack('this browser shares no files')) return 0;
        setTimeout(function () { ended(kDone); }, 0);
        return id;
      }
      sheet = id;
      log(what + name + ' handed to the share sheet');
      navigator.share({ files: [file] }).then(function () {
        log(what + name + ' shared');
        return kDone;
      }, function (e) {
        if (e && e.name === 'AbortError') {
          log(what + 'the share sheet was closed without sharing ' + name);
          return kClosed;
        }
        if (e && e.name === 'NotAllowedError') {
          return fallBack('the browser did not open the share sheet') ? kDone : kFailed;
        }
        log(what + name + ' not shared: ' + (e && e.name) + ' ' + (e && e.message), true);
        return kFailed;
      }).then(ended, function () { ended(kFailed); });
      return id;
    },
  };
})();
