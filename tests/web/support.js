// What the web tests measure: PNG pictures compared, WAV sound read and written, loudness and
// pitch (the same autocorrelation as tests/support/AudioAnalysis.h).

'use strict';

const fs = require('fs');
const zlib = require('zlib');

/// A PNG file (8-bit grey, RGB or RGBA, not interlaced) as { width, height, channels, pixels }.
function readPng(file) {
  const data = fs.readFileSync(file);
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error(`${file} is not a PNG`);
  let at = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; type = body[9]; interlace = body[12];
    } else if (kind === 'IDAT') {
      idat.push(body);
    } else if (kind === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 6: 4 }[type];
  if (depth !== 8 || !channels || interlace) throw new Error(`${file}: a PNG kind not read here`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = v & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

/// How alike two pictures of one size are: the share of pixels whose colour differs by more than
/// `tolerance` in some channel (0: the same picture), and the mean difference per channel.
function compareImages(a, b, tolerance = 40) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  let differing = 0, sum = 0;
  const n = a.width * a.height;
  for (let i = 0; i < n; ++i) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const va = a.pixels[i * a.channels + Math.min(c, a.channels - 1)];
      const vb = b.pixels[i * b.channels + Math.min(c, b.channels - 1)];
      const d = Math.abs(va - vb);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > tolerance) ++differing;
  }
  return { differing: differing / n, mean: sum / (n * 3) };
}

/// A 16-bit PCM WAV as { rate, channels, samples: Float32Array per channel }.
function readWav(file) {
  const data = fs.readFileSync(file);
  if (data.toString('latin1', 0, 4) !== 'RIFF' || data.toString('latin1', 8, 12) !== 'WAVE') {
    throw new Error(`${file} is not a WAV file`);
  }
  let at = 12, rate = 0, channels = 0, bits = 0, pcm = null;
  while (at + 8 <= data.length) {
    const kind = data.toString('latin1', at, at + 4);
    const length = data.readUInt32LE(at + 4);
    if (kind === 'fmt ') {
      channels = data.readUInt16LE(at + 10); rate = data.readUInt32LE(at + 12);
      bits = data.readUInt16LE(at + 22);
    } else if (kind === 'data') {
      pcm = data.subarray(at + 8, Math.min(data.length, at + 8 + length));
    }
    at += 8 + length + (length & 1);
  }
  if (bits !== 16 || !pcm) throw new Error(`${file}: only 16-bit PCM is read`);
  const frames = Math.floor(pcm.length / (2 * channels));
  const samples = Array.from({ length: channels }, () => new Float32Array(frames));
  for (let f = 0; f < frames; ++f) {
    for (let c = 0; c < channels; ++c) samples[c][f] = pcm.readInt16LE((f * channels + c) * 2) / 32768;
  }
  return { rate, channels, samples };
}

function writeWav(file, mono, rate) {
  const out = Buffer.alloc(44 + mono.length * 2);
  out.write('RIFF', 0, 'latin1'); out.writeUInt32LE(36 + mono.length * 2, 4);
  out.write('WAVE', 8, 'latin1'); out.write('fmt ', 12, 'latin1');
  out.writeUInt32LE(16, 16); out.writeUInt16LE(1, 20); out.writeUInt16LE(1, 22);
  out.writeUInt32LE(rate, 24); out.writeUInt32LE(rate * 2, 28); out.writeUInt16LE(2, 32);
  out.writeUInt16LE(16, 34); out.write('data', 36, 'latin1'); out.writeUInt32LE(mono.length * 2, 40);
  for (let i = 0; i < mono.length; ++i) {
    const v = Math.max(-1, Math.min(1, mono[i]));
    out.writeInt16LE(Math.round(v < 0 ? v * 32768 : v * 32767), 44 + i * 2);
  }
  fs.writeFileSync(file, out);
}

/// The channels' mean.
function mono(wav) {
  const out = new Float32Array(wav.samples[0].length);
  for (const channel of wav.samples) for (let i = 0; i < out.length; ++i) out[i] += channel[i] / wav.channels;
  return out;
}

function rms(s, from = 0, to = s.length) {
  let sum = 0;
  for (let i = from; i < to; ++i) sum += s[i] * s[i];
  return to > from ? Math.sqrt(sum / (to - from)) : 0;
}

function peak(s) {
  let p = 0;
  for (const v of s) p = Math.max(p, Math.abs(v));
  return p;
}

/// Median fundamental frequency of the voiced 40 ms frames (autocorrelation), 0 when none.
function medianPitch(s, rate, lo = 60, hi = 1000) {
  const frame = Math.floor(rate * 0.04);
  const loud = peak(s) * 0.2;
  const minLag = Math.floor(rate / hi), maxLag = Math.floor(rate / lo);
  const pitches = [];
  for (let start = 0; start + frame + maxLag < s.length; start += Math.floor(frame / 2)) {
    if (rms(s, start, start + frame) < loud * 0.35) continue;
    let energy = 0;
    for (let i = 0; i < frame; ++i) energy += s[start + i] * s[start + i];
    const r = new Float64Array(maxLag + 2);
    for (let lag = minLag; lag <= maxLag + 1; ++lag) {
      let sum = 0;
      for (let i = 0; i < frame; ++i) sum += s[start + i] * s[start + i + lag];
      r[lag] = sum;
    }
    let globalMax = -Infinity;
    for (let lag = minLag; lag <= maxLag + 1; ++lag) globalMax = Math.max(globalMax, r[lag]);
    let bestLag = 0, best = 0;
    for (let lag = minLag + 1; lag <= maxLag; ++lag) {
      if (r[lag] > r[lag - 1] && r[lag] >= r[lag + 1] && r[lag] > 0.85 * globalMax) {
        bestLag = lag; best = r[lag];
        break;
      }
    }
    if (bestLag === 0 || best < 0.3 * energy) continue;
    const a = r[bestLag - 1], b = best, c = r[bestLag + 1];
    const denom = a - 2 * b + c;
    const shift = denom !== 0 ? 0.5 * (a - c) / denom : 0;
    pitches.push(rate / (bestLag + shift));
  }
  if (pitches.length === 0) return 0;
  pitches.sort((x, y) => x - y);
  return pitches[Math.floor(pitches.length / 2)];
}

/// The first and last times (seconds) at which 20 ms windows are louder than `threshold`.
function loudSpan(s, rate, threshold) {
  const w = Math.floor(rate * 0.02);
  let first = -1, last = -1;
  for (let at = 0; at + w <= s.length; at += w) {
    if (rms(s, at, at + w) > threshold) {
      if (first < 0) first = at;
      last = at + w;
    }
  }
  return first < 0 ? null : [first / rate, last / rate];
}

module.exports = { readPng, compareImages, readWav, writeWav, mono, rms, peak, medianPitch, loudSpan };
