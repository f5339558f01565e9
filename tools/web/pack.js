#!/usr/bin/env node
// The web bundle's resources and its finishing steps, run by the web build (cmake/Web.cmake).
//
//   node tools/web/pack.js stage --plan tools/web/packages.json --resources DIR [--sounds DIR]
//                                [--rooms FILE] --start DIR --dist DIR
//       splits the build's resources (DIR; the sounds from --sounds in place of DIR/Sounds, the
//       web's MP3 files) as the plan says: the start's files copied under --start (the page
//       preloads that folder as /resources) with packages.json, the list of the packages, beside
//       them; each package written as --dist/packages/<name>.pack, its files one after another.
//       Files are rewritten only when their bytes change, so the link runs again only then.
//       --rooms (written by the build from the scene list) names each scene folder with art of
//       its own: {"rooms": [{"name": "puzzle", "scenes": ["Game_Puzzle"], "art": [ART_JSON...]}]}.
//       Every room's package holds the sheets its art.json files list, as if the plan named them:
//       added to the plan's package of that name (the plan's scenes hold), or, for a room the
//       plan does not name, in a package of its own after the plan's, waited for by its scenes.
//       A sheet the plan gives to the start or another package stays there.
//   node tools/web/pack.js finish --dist DIR [--template tools/web/sw.js]
//       after the link: the bundle's version (a hash of every file it serves), the service
//       worker DIR/sw.js that caches those files under that version, and beside each file that
//       compresses its .br and .gz twins (tools/web/serve.js sends them to a browser that takes
//       them).

'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const kCompressed = new Set(['.html', '.js', '.wasm', '.data', '.json', '.pack']);
/// Brotli's best for what a page's start waits on; a quicker setting for the pictures and
/// sounds, which are compressed already and gain little.
const kBrotliBest = new Set(['.html', '.js', '.wasm', '.json']);

function fail(message) {
  process.stderr.write(`pack: ${message}\n`);
  process.exit(1);
}

function parseArgs(argv) {
  const options = { mode: argv[0] };
  for (let i = 1; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) fail(`bad argument ${argv[i]}`);
    options[argv[i].slice(2)] = argv[i + 1];
  }
  return options;
}

/// Every regular file under `root` as relative "a/b.png" paths (dot files left out).
function filesUnder(root, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(path.join(root, prefix), { withFileTypes: true })) {
    if (entry.name.startsWith('.')) continue;
    const rel = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) out.push(...filesUnder(root, rel));
    else if (entry.isFile()) out.push(rel);
  }
  return out.sort();
}

/// Writes `bytes` to `file` unless it holds them already; whether it wrote.
function writeIfChanged(file, bytes) {
  try {
    if (fs.readFileSync(file).equals(bytes)) return false;
  } catch { /* missing */ }
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
  return true;
}

/// The files a plan path names among `files` (a map of relative path to source file).
function matching(entry, files) {
  const sheet = `${entry}.json`;
  if (files.has(sheet)) {
    const description = JSON.parse(fs.readFileSync(files.get(sheet), 'utf8'));
    const pages = (description.pages || []).map((page) => `${path.posix.dirname(entry)}/${page}`);
    for (const page of pages) {
      if (!files.has(page)) fail(`sheet ${entry} names a page that is not built: ${page}`);
    }
    return [sheet, ...pages];
  }
  return [...files.keys()].filter((rel) => rel.startsWith(entry));
}

/// The rooms of a --rooms file, each with the sheet paths of its art.json files.
function roomsOf(file) {
  const rooms = JSON.parse(fs.readFileSync(file, 'utf8')).rooms || [];
  return rooms.map((room) => {
    if (typeof room.name !== 'string' || !Array.isArray(room.scenes) || !Array.isArray(room.art)) {
      fail(`${file}: a room needs a name, its scenes and its art files`);
    }
    const sheets = [];
    for (const art of room.art) {
      for (const sheet of JSON.parse(fs.readFileSync(art, 'utf8')).sheets || []) sheets.push(sheet.path);
    }
    return { name: room.name, scenes: room.scenes, sheets };
  });
}

function stage(options) {
  for (const key of ['plan', 'resources', 'start', 'dist']) {
    if (!options[key]) fail(`stage needs --${key}`);
  }
  const plan = JSON.parse(fs.readFileSync(options.plan, 'utf8'));
  const files = new Map();
  for (const rel of filesUnder(options.resources)) {
    if (options.sounds && rel.startsWith('Sounds/')) continue;
    files.set(rel, path.join(options.resources, rel));
  }
  if (options.sounds) {
    for (const rel of filesUnder(options.sounds)) files.set(`Sounds/${rel}`, path.join(options.sounds, rel));
  }
  const owner = new Map();
  const claim = (name, entries) => {
    for (const entry of entries) {
      const found = matching(entry, files);
      if (found.length === 0) fail(`${name}: "${entry}" matches no resource`);
      for (const rel of found) {
        if (owner.has(rel)) fail(`${rel} is in both ${owner.get(rel)} and ${name}`);
        owner.set(rel, name);
      }
    }
  };
  claim('start', plan.start.paths);
  const rest = plan.packages.filter((p) => p.paths === '*');
  if (rest.length !== 1) fail('one package, and only one, takes the rest ("paths": "*")');
  for (const p of plan.packages) if (p.paths !== '*') claim(p.name, p.paths);
  // The rooms' own sheets, from their art folders, where the plan left them unclaimed.
  for (const room of options.rooms ? roomsOf(options.rooms) : []) {
    let p = plan.packages.find((q) => q.name === room.name);
    if (p && p.paths === '*') fail(`the room ${room.name} has the name of the package of the rest`);
    if (!p) {
      p = { name: room.name, scenes: room.scenes, paths: [] };
      plan.packages.push(p);
    }
    for (const sheet of room.sheets) {
      const found = matching(sheet, files);
      if (found.length === 0) fail(`${room.name}: its art's sheet ${sheet} is not built`);
      for (const rel of found) if (!owner.has(rel)) owner.set(rel, p.name);
    }
  }
  for (const rel of files.keys()) if (!owner.has(rel)) owner.set(rel, rest[0].name);

  let changed = false;
  // The start's files, and nothing else, under --start.
  const startFiles = [...files.keys()].filter((rel) => owner.get(rel) === 'start');
  for (const rel of startFiles) changed = writeIfChanged(path.join(options.start, rel), fs.readFileSync(files.get(rel))) || changed;
  for (const rel of filesUnder(options.start)) {
    if (rel !== 'packages.json' && owner.get(rel) !== 'start') {
      fs.rmSync(path.join(options.start, rel));
      changed = true;
    }
  }
  const manifest = { format: 'mochi-web-packages-1', root: '/resources', startScenes: plan.start.scenes, packages: [] };
  const packDir = path.join(options.dist, 'packages');
  fs.mkdirSync(packDir, { recursive: true });
  const packNames = new Set();
  for (const p of plan.packages) {
    const mine = [...files.keys()].filter((rel) => owner.get(rel) === p.name);
    const chunks = [];
    const list = [];
    let at = 0;
    for (const rel of mine) {
      const bytes = fs.readFileSync(files.get(rel));
      list.push([rel, at, bytes.length]);
      chunks.push(bytes);
      at += bytes.length;
    }
    const body = Buffer.concat(chunks);
    const file = `packages/${p.name}.pack`;
    packNames.add(`${p.name}.pack`);
    changed = writeIfChanged(path.join(options.dist, file), body) || changed;
    manifest.packages.push({
      name: p.name, file, bytes: body.length, scenes: p.scenes,
      sha256: crypto.createHash('sha256').update(body).digest('hex'), files: list,
    });
  }
  for (const name of fs.readdirSync(packDir)) {
    if (!packNames.has(name)) fs.rmSync(path.join(packDir, name));
  }
  changed = writeIfChanged(path.join(options.start, 'packages.json'),
                           Buffer.from(JSON.stringify(manifest, null, 1) + '\n')) || changed;
  const stamp = path.join(options.start, '.staged');
  if (changed || !fs.existsSync(stamp)) fs.writeFileSync(stamp, `${Date.now()}\n`);
  const sizes = manifest.packages.map((p) => `${p.name} ${(p.bytes / 1e6).toFixed(2)} MB`).join(', ');
  process.stdout.write(`pack: start ${startFiles.length} files; packages ${sizes}\n`);
}

/// The files a browser fetches from the bundle: everything in it but the service worker, the
/// compressed twins and the second name of the page.
function servedFiles(dist) {
  return filesUnder(dist).filter((rel) => rel !== 'sw.js' && rel !== 'mochi.html' &&
                                          !rel.endsWith('.gz') && !rel.endsWith('.br'));
}

function finish(options) {
  if (!options.dist) fail('finish needs --dist');
  const dist = options.dist;
  const template = options.template || path.join(__dirname, 'sw.js');
  const served = servedFiles(dist);
  const hash = crypto.createHash('sha256');
  for (const rel of served) {
    hash.update(rel);
    hash.update(fs.readFileSync(path.join(dist, rel)));
  }
  const version = hash.digest('hex').slice(0, 16);
  const worker = fs.readFileSync(template, 'utf8')
    .replace("'__MOCHI_VERSION__'", JSON.stringify(version))
    .replace("['__MOCHI_FILES__']", JSON.stringify(served));
  writeIfChanged(path.join(dist, 'sw.js'), Buffer.from(worker));
  for (const rel of [...served, 'sw.js']) {
    const file = path.join(dist, rel);
    const ext = path.extname(rel);
    for (const twin of ['.gz', '.br']) fs.rmSync(file + twin, { force: true });
    if (!kCompressed.has(ext)) continue;
    const bytes = fs.readFileSync(file);
    const quality = kBrotliBest.has(ext) ? 11 : 5;
    const br = zlib.brotliCompressSync(bytes, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: quality,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    } });
    const gz = zlib.gzipSync(bytes, { level: 9 });
    // A twin that saves under 4 % is not worth the browser's decoding.
    if (br.length < bytes.length * 0.96) fs.writeFileSync(file + '.br', br);
    if (gz.length < bytes.length * 0.96) fs.writeFileSync(file + '.gz', gz);
  }
  process.stdout.write(`pack: bundle version ${version}, ${served.length} files cached by sw.js\n`);
}

const options = parseArgs(process.argv.slice(2));
if (options.mode === 'stage') stage(options);
else if (options.mode === 'finish') finish(options);
else fail('usage: pack.js stage ... | finish ... (see the head of tools/web/pack.js)');
