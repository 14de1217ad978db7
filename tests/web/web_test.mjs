// The browser build in a real browser: headless Chromium (Debian's, through puppeteer-core)
// against the development server serving build/web at /play/.
//
//   node tests/web/web_test.mjs --server build/lumiray-server --web build/web [--shots DIR] [--figures FILE]
//
// Checks: the page reaches the menu and a level by touch; the motion sensor reaches the game;
// a question typed into the form (touch and keyboard) reaches the server;
// player scripts in the page clear a level by touch and one by motion; two fingers at once on
// the touch screen reach the gestures; progress survives a
// reload; the service worker serves the page offline; no console error; the first start
// downloads at most 6 MB compressed. Measures (and only reports, as figures: timings are not
// pass/fail here) the first drawn frame cold and warm and the frame times in the level; writes
// the screenshots web-menu.png and web-level.png and the figures (JSON).
// Chromium: LUMIRAY_CHROMIUM, else `chromium` on PATH. Ends with "N passed, N failed".
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
};
const serverBin = option('--server');
const webDir = option('--web');
const shots = option('--shots', '');
const figuresFile = option('--figures', '');
if (!serverBin || !webDir) {
  console.error('usage: web_test.mjs --server BIN --web DIR [--shots DIR] [--figures FILE]');
  process.exit(2);
}

function findChromium() {
  if (process.env.LUMIRAY_CHROMIUM) return process.env.LUMIRAY_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch {}
    }
  }
  return null;
}

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) {
    passed++;
    console.log('ok: ' + what);
  } else {
    failed++;
    console.log('FAILED: ' + what);
  }
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The development server on a free port, with a throwaway data folder.
async function startServer() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'lumiray-web-test-'));
  const child = spawn(serverBin, ['--port', '0', '--data-dir', data, '--web-dir', webDir], {stdio: ['ignore', 'pipe', 'inherit']});
  const base = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (d) => {
      text += d;
      const m = text.match(/listening on (http:\/\/[0-9.]+:[0-9]+)/);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error('the server exited with ' + code)));
    setTimeout(() => reject(new Error('the server did not start')), 10000);
  });
  return {child, base, data};
}

// Everything the first start downloads, as a phone gets it (gzip where the server offers it).
function compressedSize(url) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: {'Accept-Encoding': 'gzip'}}, (res) => {
      let n = 0;
      res.on('data', (d) => { n += d.length; });
      res.on('end', () => resolve({status: res.statusCode, bytes: n, type: res.headers['content-type'],
                                   encoding: res.headers['content-encoding'] || ''}));
    }).on('error', reject);
  });
}

// Console lines of a page; errors are kept apart. Network failures while offline are expected.
function watch(page, lines, errors, {offline = false} = {}) {
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    if (m.type() === 'error' && !(offline && /ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(text)))
      errors.push(text);
  });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
}

async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction('window.lumirayFirstFrameMs', {timeout});
  return page.evaluate('window.lumirayFirstFrameMs');
}

// Runs a player script in the page; resolves with its closing "N passed, N failed" line.
async function runScript(browser, base, script, extra = '') {
  const page = await browser.newPage();
  const lines = [], errors = [];
  watch(page, lines, errors);
  await page.goto(`${base}/play/?script=${encodeURIComponent(script)}${extra}`, {waitUntil: 'load'});
  let summary = null;
  for (let waited = 0; !summary && waited < 120000; waited += 100) {
    summary = lines.find((l) => /^\d+ passed, \d+ failed$/.test(l)) || null;
    if (!summary) await sleep(100);
  }
  // Progress reaches the page's storage after the script; wait for it before leaving.
  await page.waitForFunction('window.lumirayPage && window.lumirayPage.saved()', {timeout: 10000}).catch(() => {});
  await sleep(300);
  await page.close();
  return {summary, lines, errors};
}

const chromium = findChromium();
if (!chromium) {
  console.error('No Chromium: install Debian\'s chromium (scripts/setup) or set LUMIRAY_CHROMIUM');
  process.exit(2);
}
const server = await startServer();
const base = server.base;
const launchArgs = ['--disable-gpu', '--autoplay-policy=no-user-gesture-required', '--window-size=432,768'];
if (process.getuid && process.getuid() === 0) launchArgs.push('--no-sandbox');  // Chromium refuses root otherwise
const figures = {files: {}};
let browser;
try {
  browser = await puppeteer.launch({executablePath: chromium, headless: true, args: launchArgs});
  const viewport = {width: 432, height: 768, hasTouch: true, isMobile: true};
  // Sizes of the first start, compressed.
  let total = 0;
  for (const name of ['index.html', 'lumiray.js', 'lumiray.wasm', 'lumiray.data', 'manifest.webmanifest', 'sw.js', 'icon.svg']) {
    const r = await compressedSize(`${base}/play/${name}`);
    figures.files[name] = {bytes: r.bytes, raw: fs.statSync(path.join(webDir, name)).size, type: r.type, encoding: r.encoding};
    total += r.bytes;
  }
  figures.firstStartBytes = total;
  check(figures.files['lumiray.wasm'].type === 'application/wasm', 'the module is served as application/wasm');
  check(figures.files['lumiray.wasm'].encoding === 'gzip', 'the module is served gzip-compressed');
  check(total <= 6 * 1024 * 1024, `the first start downloads ${(total / 1048576).toFixed(2)} MB compressed (at most 6 MB)`);

  // 1. Cold start: a new profile, nothing cached. The menu, by touch into a level.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const lines = [], errors = [];
  watch(page, lines, errors);
  await page.goto(`${base}/play/`, {waitUntil: 'load'});
  figures.coldFirstFrameMs = Math.round(await firstFrame(page));
  await sleep(3000);  // start-up scene, then the menu with the news over it
  check(lines.some((l) => l.includes('News Name')), 'the menu loaded the news from the development server');
  await page.keyboard.press('Escape');  // the back key closes the news
  await sleep(800);
  if (shots) await page.screenshot({path: path.join(shots, 'web-menu.png')});
  await page.touchscreen.tap(216, 440);  // "Main"
  await sleep(1200);
  await page.touchscreen.tap(216, 310);  // "Paket 1"
  await sleep(1500);
  check(lines.some((l) => l.includes('Progress saving: level 0')), 'touching "Main" then "Paket 1" opens the first level');
  // Frame times in the level after its first second: the game's own work per browser frame.
  await page.evaluate(() => {
    window.__frameMs = [];
    let t0 = 0;
    Module.preMainLoop = () => { t0 = performance.now(); };
    Module.postMainLoop = () => { window.__frameMs.push(performance.now() - t0); };
  });
  await sleep(4000);
  const frames = await page.evaluate('window.__frameMs');
  figures.levelFrames = frames.length;
  figures.levelFrameMaxMs = Math.round(Math.max(...frames) * 10) / 10;
  figures.levelFrameMeanMs = Math.round(frames.reduce((a, b) => a + b, 0) / frames.length * 100) / 100;
  check(frames.length > 60, `the level ran ${frames.length} frames in 4 s`);
  if (shots) await page.screenshot({path: path.join(shots, 'web-level.png')});
  // The phone's motion sensor: the all-zero first event is ignored, a reading with gravity counts.
  await page.evaluate(() => {
    const send = (x, y, z) => window.dispatchEvent(new DeviceMotionEvent('devicemotion',
        {accelerationIncludingGravity: {x, y, z}, acceleration: {x: 0, y: 0, z: 0}, interval: 16}));
    send(0, 0, 0);
    send(0, 9.81, 0);
  });
  await sleep(300);
  check(lines.some((l) => l.includes('Motion sensor found')), 'a devicemotion reading reaches the game as the accelerometer');
  // The service worker has the build; the page then starts offline.
  await page.waitForFunction('navigator.serviceWorker && navigator.serviceWorker.controller', {timeout: 15000})
      .catch(() => page.reload({waitUntil: 'load'}));
  const swReady = await page.waitForFunction('navigator.serviceWorker.controller !== null', {timeout: 15000}).then(() => true).catch(() => false);
  check(swReady, 'the service worker controls the page');
  check(errors.length === 0, 'no console error while playing' + (errors.length ? ': ' + errors.join(' | ') : ''));

  // 2. Warm start: the same profile again.
  const warm = await context.newPage();
  await warm.setViewport(viewport);
  const warmLines = [], warmErrors = [];
  watch(warm, warmLines, warmErrors);
  await warm.goto(`${base}/play/`, {waitUntil: 'load'});
  figures.warmFirstFrameMs = Math.round(await firstFrame(warm));
  await sleep(1000);
  check(warmErrors.length === 0, 'no console error on the warm start' + (warmErrors.length ? ': ' + warmErrors.join(' | ') : ''));
  // 3. Offline: the network is gone, the copy starts the game.
  await warm.setOfflineMode(true);
  const offLines = [], offErrors = [];
  const off = await context.newPage();
  await off.setOfflineMode(true);
  watch(off, offLines, offErrors, {offline: true});
  let offlineOk = false;
  try {
    await off.goto(`${base}/play/`, {waitUntil: 'load', timeout: 20000});
    await firstFrame(off, 20000);
    await sleep(2500);
    offlineOk = true;
  } catch (e) {
    console.log('offline start: ' + e.message);
  }
  check(offlineOk, 'the page starts offline from the service worker\'s copy');
  check(offLines.some((l) => l.includes("Can't connect to internet")), 'offline, the start-up goes on without the version check');
  check(offErrors.length === 0, 'no console error offline' + (offErrors.length ? ': ' + offErrors.join(' | ') : ''));
  await context.close();

  // The question form by touch and the keyboard through the page's text box, in a new
  // profile (the news pops up first); the question reaches the server through fetch.
  const formContext = await browser.createBrowserContext();
  const form = await formContext.newPage();
  await form.setViewport(viewport);
  const formLines = [], formErrors = [];
  watch(form, formLines, formErrors);
  await form.goto(`${base}/play/`, {waitUntil: 'load'});
  await firstFrame(form);
  await sleep(3000);
  await form.keyboard.press('Escape');  // the news
  await sleep(800);
  await form.touchscreen.tap(263, 670);  // "Kirim Soal"
  await sleep(1500);
  await form.touchscreen.tap(216, 218);  // "Namamu"
  await sleep(300);
  // A person pauses a moment between typing and the next touch (in one frame the game takes
  // the touch first).
  await form.keyboard.type('Rara Lumix', {delay: 20});
  await form.keyboard.press('Backspace');
  await sleep(300);
  await form.touchscreen.tap(216, 300);  // "Ide soalmu"
  await sleep(300);
  await form.keyboard.type('Ketuk awan tiga kali', {delay: 20});
  await sleep(300);
  await form.touchscreen.tap(117, 400);  // "Tebak Gambar"
  await sleep(300);
  await form.touchscreen.tap(216, 686);  // "Kirim"
  let stored = '';
  for (let i = 0; i < 50 && !stored.includes('Rara Lumi'); i++) {
    await sleep(100);
    try { stored = fs.readFileSync(path.join(server.data, 'questions.jsonl'), 'utf8'); } catch {}
  }
  check(stored.includes('"Rara Lumi"') && stored.includes('Ketuk awan tiga kali'),
        'a question typed into the form reaches the server' + (stored ? ': ' + stored.trim().slice(0, 300) : ' (nothing stored)'));
  check(formErrors.length === 0, 'no console error in the form' + (formErrors.length ? ': ' + formErrors.join(' | ') : ''));
  await formContext.close();

  // 4. Player scripts in the page, each in a new profile: a level by touch, a level by motion,
  // then the progress after a reload.
  const scripts = await browser.createBrowserContext();
  const one = (script, extra) => runScript(scripts, base, script, extra);
  const level = (name) => `&scene=${encodeURIComponent('Game Scene')}&package=1&package-list=${encodeURIComponent(`Levels/Paket 1/${name}.package`)}`;
  const touch = await one('tests/touch-level.script', level('Apel di Soal'));
  check(touch.summary && /^\d+ passed, 0 failed$/.test(touch.summary), `a level by touch in a player script: ${touch.summary}`);
  const motion = await one('tests/motion-level.script', level('Kelapa Jatuh'));
  check(motion.summary && /^\d+ passed, 0 failed$/.test(motion.summary), `a level by motion in a player script: ${motion.summary}`);
  const reload = await one('tests/after-reload.script', '');
  check(reload.summary && /^\d+ passed, 0 failed$/.test(reload.summary), `progress survives a reload: ${reload.summary}`);
  for (const [name, r] of [['touch', touch], ['motion', motion], ['reload', reload]]) {
    for (const l of r.lines) if (/^line \d+:/.test(l)) console.log(`  ${name}: ${l}`);
    check(r.errors.length === 0, `no console error in the ${name} script` + (r.errors.length ? ': ' + r.errors.join(' | ') : ''));
  }
  await scripts.close();

  // 5. Two fingers at once on the touch screen: the example drum wants both sticks together
  // (a two-finger tap); the page passes each touch point on as a finger of its own.
  const fingers = await browser.createBrowserContext();
  const drum = await fingers.newPage();
  await drum.setViewport(viewport);
  const drumLines = [], drumErrors = [];
  watch(drum, drumLines, drumErrors);
  const drumLevel = encodeURIComponent('Levels/Examples/Paket 1/Contoh Drum.package');
  await drum.goto(`${base}/play/?scene=${encodeURIComponent('Game Scene')}&package=1&package-list=${drumLevel}`,
                  {waitUntil: 'load'});
  await firstFrame(drum);
  await sleep(1500);
  const cdp = await drum.target().createCDPSession();
  // The drum stands a little above the middle of the 432 × 768 page (0.4 page pixels a unit).
  await cdp.send('Input.dispatchTouchEvent',
                 {type: 'touchStart', touchPoints: [{x: 176, y: 355, id: 0}, {x: 256, y: 355, id: 1}]});
  await sleep(100);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  for (let waited = 0; waited < 5000 && !drumLines.some((l) => l.includes('Level Clear')); waited += 100) await sleep(100);
  check(drumLines.some((l) => l.includes('Two-finger tap')) && drumLines.some((l) => l.includes('Level Clear')),
        'two fingers at once on the touch screen clear the two-finger level');
  check(drumErrors.length === 0, 'no console error with two fingers' + (drumErrors.length ? ': ' + drumErrors.join(' | ') : ''));
  await fingers.close();
} catch (e) {
  check(false, 'the browser test ran to its end: ' + (e && e.stack || e));
} finally {
  if (browser) await browser.close().catch(() => {});
  server.child.kill('SIGTERM');
  fs.rmSync(server.data, {recursive: true, force: true});
}
console.log(`figures: first start ${(figures.firstStartBytes / 1048576).toFixed(2)} MB compressed; first frame cold ` +
            `${figures.coldFirstFrameMs} ms, warm ${figures.warmFirstFrameMs} ms; level frames: ${figures.levelFrames}, ` +
            `longest ${figures.levelFrameMaxMs} ms, mean ${figures.levelFrameMeanMs} ms`);
if (figuresFile) fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
