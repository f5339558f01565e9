// The driver's own pieces against a small static page: the server's headers and refusals, the
// browser's isolation, touches that arrive as touches (no mouse), the fake microphone heard.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const { execFileSync } = require('child_process');
const { startServer, launchChromium } = require('./driver.js');

const kProbe = path.join(__dirname, 'probe');

function get(url) {
  return new Promise((resolve, reject) => {
    const req = http.get(url, (res) => {
      let body = '';
      res.on('data', (c) => (body += c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on('error', reject);
  });
}

test('the server sends the isolation headers and serves only files inside its folder', async () => {
  const server = await startServer({ root: kProbe, seconds: 60 });
  try {
    const page = await get(server.url);
    assert.strictEqual(page.status, 200);
    assert.strictEqual(page.headers['cross-origin-opener-policy'], 'same-origin');
    assert.strictEqual(page.headers['cross-origin-embedder-policy'], 'require-corp');
    assert.match(page.headers['content-type'], /text\/html/);
    for (const outside of ['/../driver.js', '/%2e%2e/driver.js', '/..%2fdriver.js', '/nothing.html',
                           '/%00']) {
      assert.strictEqual((await get(server.url.slice(0, -1) + outside)).status, 404, outside);
    }
  } finally {
    await server.close();
  }
});

test('taps reach the page as touches with their fingers, and the fake microphone is heard',
     async () => {
  const wav = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'mochi-probe-')), 'voice.wav');
  execFileSync('espeak-ng', ['-w', wav, 'hello there little friend']);
  const server = await startServer({ root: kProbe, seconds: 60 });
  const browser = await launchChromium({ micWav: wav, size: [400, 700], scale: 2, seconds: 60 });
  try {
    await browser.goto(server.url);
    assert.strictEqual(await browser.eval('crossOriginIsolated'), true);
    assert.strictEqual(await browser.eval('devicePixelRatio'), 2);
    await browser.tap(100, 200, 0);
    await browser.touchPath([[50, 50], [300, 300]], [[60, 80], [280, 320]]);
    const probe = await browser.eval('probe.listen(1.5)');
    assert.deepStrictEqual(probe.touches, [[0, 100, 200], [0, 50, 50], [1, 300, 300]]);
    assert.strictEqual(probe.mice, 0, 'a touch also made a mouse press');
    assert.ok(probe.micSamples > 48000, `only ${probe.micSamples} microphone samples`);
    assert.ok(probe.micRms > 0.01, `the microphone is silent (rms ${probe.micRms})`);
  } finally {
    await browser.close();
    await server.close();
  }
});
