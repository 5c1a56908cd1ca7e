// Measures the web page in Debian's headless chromium and prints the figures
// docs/performance.md gives: what the page loads (raw and gzip-compressed),
// the time from opening the page to the title screen, the tab's CPU while
// the game waits at the bet prompt, and how late the game's tone changes are
// asked for; for the page as chromium runs it (the game's build it
// suspends, JSPI), the page as a browser without JSPI sees it (the build that
// suspends itself), and a reference page measured side by side in the same
// run (a minimal program of ours, bench/web/build-minimal). Run by hand, not
// a test:
//   bench/web/build-minimal build/web-minimal
//   DEALWISE_WEB_DRIVER=$PWD/build/test/tests/web/driver/node_modules \
//   node bench/web/web_figures.js build/web/site build/web-minimal [EARLIER_SITE]
// EARLIER_SITE: a copy of the page's folder from before a change, measured in
// the same run beside the others.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serveFolder } = require('../../tests/web/static_server');
const { newContext } = require('./browser_context');

const { chromium } = require(path.join(process.env.DEALWISE_WEB_DRIVER || '', 'playwright-core'));
const TITLE_RUNS = 15;
const IDLE_SECONDS = 10;
// How long a first visit may take to fetch all it keeps.
const VISIT_SECONDS = 5;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function fileSize(site, name) {
  const data = fs.readFileSync(path.join(site, name));
  return { raw: data.length, gzipped: zlib.gzipSync(data, { level: 9 }).length };
}

// Every file of the folder, raw and compressed.
function folderSizes(site) {
  const rows = [];
  let raw = 0, gzipped = 0;
  for (const name of fs.readdirSync(site).sort()) {
    const size = fileSize(site, name);
    rows.push(name + ' ' + size.raw + ' bytes, gzip ' + size.gzipped);
    raw += size.raw;
    gzipped += size.gzipped;
  }
  return { rows, raw, gzipped };
}

// The files a first visit fetches, its service worker's included, each
// counted once: what a player's browser downloads.
async function visitSizes(browser, target) {
  target.requested.clear();
  const context = await newContext(browser, target);
  const page = await context.newPage();
  await page.goto(target.server.url);
  await page.waitForFunction(() => performance.getEntriesByName('dealwise-first-wait').length);
  await page.waitForTimeout(VISIT_SECONDS * 1000);
  await context.close();
  let raw = 0, gzipped = 0;
  const names = [];
  const files = new Set([...target.requested].map((request) =>
    (request === '/' ? 'index.html' : request.slice(1))));
  for (const name of files) {
    if (!fs.existsSync(path.join(target.site, name))) continue;
    const size = fileSize(target.site, name);
    names.push(name + ' ' + size.gzipped);
    raw += size.raw;
    gzipped += size.gzipped;
  }
  return { names: names.sort(), raw, gzipped };
}

async function openToTitle(browser, target) {
  const context = await newContext(browser, target);
  const page = await context.newPage();
  await page.goto(target.server.url);
  // The page marks the game's first wait for the player: the title screen.
  const ms = await page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      const marks = performance.getEntriesByName('dealwise-first-wait');
      if (marks.length) resolve(marks[0].startTime);
      else setTimeout(look, 5);
    };
    look();
  }));
  await context.close();
  return ms;
}

async function idleCpu(browser, target) {
  const context = await newContext(browser, target);
  const page = await context.newPage();
  await page.goto(target.server.url);
  await page.waitForFunction(() => performance.getEntriesByName('dealwise-first-wait').length);
  await page.keyboard.press('b');
  await page.waitForTimeout(2000);  // the deal and the bet prompt
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  const browserCdp = await browser.newBrowserCDPSession();
  const rendererCpu = async () => {
    const info = await browserCdp.send('SystemInfo.getProcessInfo');
    return info.processInfo.filter((p) => p.type === 'renderer')
        .reduce((sum, p) => sum + p.cpuTime, 0);
  };
  const task0 = await task(), cpu0 = await rendererCpu(), start = Date.now();
  await page.waitForTimeout(IDLE_SECONDS * 1000);
  const seconds = (Date.now() - start) / 1000;
  const result = {
    taskShare: (await task() - task0) / seconds,
    rendererShare: (await rendererCpu() - cpu0) / seconds,
  };
  await context.close();
  return result;
}

// How late the game asks for its tone changes on the page: the space's
// error beep, the table's deal clicks and a bet's, on the test page with
// sound on. Each change goes to the speaker at the moment its delays give
// (the tests check that); how long after that moment the browser woke the
// game to ask is what a busy machine adds. Only a page with the test hook.
async function toneLateness(browser, target) {
  const context = await newContext(browser, target);
  const page = await context.newPage();
  await page.goto(target.server.url + 'index.html?testhook=1');
  await page.waitForFunction(() => window.dealwiseTest !== undefined);
  await page.evaluate(() => window.dealwiseTest.start({ letters: 's', clockCs: 3421525 }));
  const settle = () => page.waitForFunction(() => window.dealwiseTest.waiting);
  await settle();
  for (const key of [' ', 'b', '1']) {
    await page.keyboard.press(key);
    await settle();
  }
  const tones = await page.evaluate(() => window.dealwiseTest.tones);
  await context.close();
  const late = tones.map((t) => t.calledMs - t.ms);
  // Steps that would have been more than 6 ms off had each change gone at
  // the moment it was asked for (within a stretch: under 200 ms apart).
  let off = 0, steps = 0;
  for (let i = 0; i + 1 < tones.length; i++) {
    const paced = tones[i + 1].ms - tones[i].ms;
    if (paced >= 200) continue;
    steps++;
    if (Math.abs(tones[i + 1].calledMs - tones[i].calledMs - paced) > 6) off++;
  }
  const sorted = late.slice().sort((a, b) => a - b);
  return { changes: tones.length, median: median(late), p95: sorted[Math.floor(0.95 * sorted.length)],
    max: sorted[sorted.length - 1], off, steps };
}

// Each target's figures, measured side by side in one run: the opening
// times alternate between the targets, so that the machine's load falls on
// all of them alike. The last target is the reference the page is compared
// with (bench/web/build-minimal builds ours).
async function main() {
  const site = process.argv[2] || 'build/web/site';
  const reference = process.argv[3];
  const earlier = process.argv[4];
  const targets = [
    { name: 'the page', site },
    { name: 'the page without JSPI', site, withoutJspi: true },
  ];
  if (earlier) {
    targets.push({ name: 'the earlier page', site: earlier },
        { name: 'the earlier page without JSPI', site: earlier, withoutJspi: true });
  }
  if (reference) targets.push({ name: 'the reference', site: reference });
  for (const target of targets) {
    target.requested = new Set();
    target.server = await serveFolder(target.site,
        { onRequest: (name) => target.requested.add(name) });
  }
  for (const folder of [site, earlier, reference].filter(Boolean)) {
    const sizes = folderSizes(folder);
    console.log(folder + ':');
    sizes.rows.forEach((row) => console.log('  ' + row));
    console.log('  the folder: ' + sizes.raw + ' bytes, ' + sizes.gzipped + ' gzip-compressed');
  }

  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  try {
    for (const target of targets) {
      target.visit = await visitSizes(browser, target);
      target.times = [];
    }
    for (let run = 0; run < TITLE_RUNS; run++) {
      for (const target of targets) target.times.push(await openToTitle(browser, target));
    }
    for (const target of targets) target.idle = await idleCpu(browser, target);
    for (const target of targets) {
      const { visit, times, idle } = target;
      console.log(target.name + ': a first visit loads ' + visit.raw + ' bytes, ' +
          visit.gzipped + ' gzip-compressed (' + (visit.gzipped / 1024).toFixed(1) + ' KB: ' +
          visit.names.join(', ') + ')');
      console.log('  open to first picture: median ' + median(times).toFixed(0) + ' ms (' +
          Math.min(...times).toFixed(0) + ' to ' + Math.max(...times).toFixed(0) + ' ms, ' +
          TITLE_RUNS + ' runs); idle over ' + IDLE_SECONDS + ' s after a key: main-thread tasks ' +
          (idle.taskShare * 100).toFixed(3) + '%, renderer process CPU ' +
          (idle.rendererShare * 100).toFixed(2) + '% of one core');
    }
    const tones = await toneLateness(browser, targets[0]);
    console.log(targets[0].name + ': ' + tones.changes + ' tone changes asked for a median of ' +
        tones.median.toFixed(2) + ' ms after their moment (95 % within ' + tones.p95.toFixed(2) +
        ' ms, at most ' + tones.max.toFixed(2) + ' ms); ' + tones.off + ' of ' + tones.steps +
        ' steps would have been more than 6 ms off at the moments asked for');
    if (reference) {
      const ref = targets[targets.length - 1];
      for (const target of targets.slice(0, -1)) {
        console.log(target.name + ' against the reference: ' +
            (target.visit.gzipped / 1024).toFixed(1) + ' KB gzip, open ' +
            (median(target.times) / median(ref.times)).toFixed(2) + 'x');
      }
    }
  } finally {
    await browser.close();
    await Promise.all(targets.map((target) => target.server.close()));
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
