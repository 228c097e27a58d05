// The browser version against the desktop's: each case plays the same input
// on the headless desktop program and in the page (headless Chromium, the
// page's virtual clock) and requires the canvas at the run's last flip to be
// the desktop's screenshot pixel for pixel; a score saved in one page load
// must be listed after a reload.
//
//   node run.js --web BUILD_WEB --game BRINEFALL --data DATA --inputs DIR[:DIR...] [--chromium PATH] [--measure FLIPS]
// (the desktop program whose data the browser build preloaded; the folders
// the input scripts are found in, first match first)
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const {chromium} = require('playwright-core');
const {readPng} = require('./png');

function options() {
  const o = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const need of ['web', 'game', 'data', 'inputs'])
    if (!o[need]) throw new Error('usage: node run.js --web DIR --game EXE --data DIR --inputs DIR');
  return o;
}

// The first of the input folders that holds a file.
function inputPath(o, name) {
  for (const dir of o.inputs.split(':')) {
    const file = path.join(dir, name);
    if (fs.existsSync(file)) return file;
  }
  throw new Error(`no input script ${name} in ${o.inputs}`);
}

// The page and the input scripts, from loopback only.
function serve(o) {
  const webDir = path.resolve(o.web);
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    let file = null;
    try {
      if (url.startsWith('/inputs/')) file = inputPath(o, path.basename(url));
      else file = path.join(webDir, path.normalize(url.slice(1) || 'index.html'));
    } catch (e) {
      file = null;
    }
    if (!file || !(file.startsWith(webDir + path.sep) || url.startsWith('/inputs/')) || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function nativeRun(o, saveDir, {frames, input, intro}) {
  const shot = path.join(saveDir, 'shot.png');
  const args = ['--headless', '--frames', String(frames), '--data', o.data, '--save-dir', saveDir, '--screenshot', shot];
  if (!intro) args.push('--no-intro');
  if (input) args.push('--input', inputPath(o, input));
  execFileSync(o.game, args, {stdio: ['ignore', 'ignore', 'ignore']});
  return readPng(fs.readFileSync(shot));
}

async function pageRun(context, base, {frames, input, intro}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  let query = `headless&frames=${frames}`;
  if (!intro) query += '&no-intro';
  if (input) query += `&input=inputs/${encodeURIComponent(input)}`;
  await page.goto(`${base}/index.html?${query}`);
  await page.waitForFunction(() => document.title === 'brinefall: done', null, {timeout: 240000});
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return {width: c.width, height: c.height, rgb: btoa(s)};
  });
  const saves = await page.evaluate(() => document.getElementById('saves').textContent);
  const runMs = Number(await page.evaluate(() => document.body.dataset.runMs));
  await page.close();
  if (errors.length) throw new Error('the page failed: ' + errors.join('; '));
  return {width: canvas.width, height: canvas.height, rgb: Buffer.from(canvas.rgb, 'base64'), saves, runMs};
}

function firstDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return `the sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`;
  let count = 0, first = -1;
  for (let i = 0; i < a.rgb.length; i += 3)
    if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) {
      if (first < 0) first = i / 3;
      count++;
    }
  if (first < 0) return null;
  const x = first % a.width, y = Math.floor(first / a.width), at = first * 3;
  return `${count} pixels differ, the first at (${x}, ${y}): desktop ${[...a.rgb.subarray(at, at + 3)]}, page ${[...b.rgb.subarray(at, at + 3)]}`;
}

// The first flip of an event in a recorded game's expected replay.
function eventFlip(o, game, event) {
  const text = fs.readFileSync(inputPath(o, game.replace(/\.input$/, '.expect')), 'utf8');
  const m = text.match(new RegExp(`^event ${event} (\\d+)$`, 'm'));
  if (!m) throw new Error(`${game} does not reach ${event}`);
  return Number(m[1]);
}

function flipsOf(o, game) {
  const m = fs.readFileSync(inputPath(o, game), 'utf8').match(/^# corpus flips (\d+)$/m);
  if (!m) throw new Error(`${game} does not say how many flips it plays`);
  return Number(m[1]);
}

// The same session timed in the page and on the desktop (--measure FLIPS):
// the median of three runs of each, start-up included.
async function measure(o, browser, base, flips) {
  const run = {frames: flips, input: 'session.input'};
  const page = [], desktop = [];
  for (let i = 0; i < 3; i++) {
    const context = await browser.newContext({viewport: {width: 640, height: 480}});
    page.push((await pageRun(context, base, run)).runMs);
    await context.close();
    const saveDir = fs.mkdtempSync(path.join(os.tmpdir(), 'brinefall-measure-'));
    const started = process.hrtime.bigint();
    nativeRun(o, saveDir, run);
    desktop.push(Number(process.hrtime.bigint() - started) / 1e6);
    fs.rmSync(saveDir, {recursive: true, force: true});
  }
  const median = (v) => v.sort((a, b) => a - b)[1];
  const p = median(page), d = median(desktop);
  console.log(`${flips} flips of session.input: page ${p.toFixed(0)} ms, desktop ${d.toFixed(0)} ms ` +
              `(${(p / flips).toFixed(3)} and ${(d / flips).toFixed(3)} ms a flip), ratio ${(p / d).toFixed(2)}`);
}

async function main() {
  const o = options();
  const server = await serve(o);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: o.chromium || 'chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  if (o.measure) {
    await measure(o, browser, base, Number(o.measure));
    await browser.close();
    server.close();
    return;
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'brinefall-web-'));
  const cases = [
    {name: 'the title pictures', frames: 150, intro: true},
    {name: 'the menu', frames: 60},
    {name: 'a game on the reef', frames: 300, input: 'session.input'},
    {name: 'a game after a smart bomb and a lost ship', frames: 1500, input: 'session.input'},
    {name: 'the crystal pyramid', frames: eventFlip(o, 'sceneries.input', 'scenery_crystal') + 40, input: 'sceneries.input'},
    {name: 'the caverns', frames: eventFlip(o, 'sceneries.input', 'scenery_caverns') + 40, input: 'sceneries.input'},
  ];
  let passed = 0, failed = 0;
  const report = (name, problem) => {
    if (problem) failed++, console.log(`FAIL ${name}: ${problem}`);
    else passed++, console.log(`ok   ${name}`);
  };
  for (const c of cases) {
    const saveDir = fs.mkdtempSync(path.join(scratch, 'case-'));
    try {
      const context = await browser.newContext({viewport: {width: 640, height: 480}});
      const page = await pageRun(context, base, c);
      await context.close();
      report(`${c.name} (flip ${c.frames})`, firstDifference(nativeRun(o, saveDir, c), page));
    } catch (e) {
      report(c.name, e.message);
    }
  }

  // A game that ends in a high score, then a reload: the table lists it.
  try {
    const saveDir = fs.mkdtempSync(path.join(scratch, 'scores-'));
    const game = {frames: flipsOf(o, 'reef_rescue.input'), input: 'reef_rescue.input'};
    const menu = {frames: 60};
    const context = await browser.newContext({viewport: {width: 640, height: 480}});
    await pageRun(context, base, game);
    const reloaded = await pageRun(context, base, menu);
    await context.close();
    nativeRun(o, saveDir, game);
    const problem = !/^scores\.dat 176 /m.test(reloaded.saves)
      ? `after the reload the save folder holds: ${reloaded.saves || 'nothing'}`
      : firstDifference(nativeRun(o, saveDir, menu), reloaded);
    report('a high score kept across a reload', problem);
  } catch (e) {
    report('a high score kept across a reload', e.message);
  }

  await browser.close();
  server.close();
  fs.rmSync(scratch, {recursive: true, force: true});
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
