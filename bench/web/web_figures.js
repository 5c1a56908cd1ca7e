// Measures the web page in Debian's headless chromium and prints the figures
// docs/performance.md gives: what the page loads (raw and gzip-compressed),
// the time from opening the page to the title screen, the tab's CPU while
// the game waits at the bet prompt, and how late the game's tone changes
// are asked for; beside the same figures of a
// reference page (a minimal program of ours, bench/web/build-minimal). Run by
// hand, not a test:
//   bench/web/build-minimal build/web-minimal
//   DEALWISE_WEB_DRIVER=build/test/tests/web/driver/node_modules \
//   node bench/web/web_figures.js build/web/site build/web-minimal
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serveFolder } = require('../../tests/web/static_server');

const { chromium } = require(path.join(process.env.DEALWISE_WEB_DRIVER || '', 'playwright-core'));
const TITLE_RUNS = 7;
const IDLE_SECONDS = 10;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function loadSizes(site) {
  let raw = 0, gzipped = 0;
  const rows = [];
  for (const name of fs.readdirSync(site).sort()) {
    const data = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(data, { level: 9 }).length;
    rows.push(name + ' ' + data.length + ' bytes, gzip ' + packed);
    raw += data.length;
    gzipped += packed;
  }
  return { rows, raw, gzipped };
}

async function openToTitle(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  // The page marks the game's first wait for the player: the title screen.
  const ms = await page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      const marks = performance.getEntriesByName('dealwise-first-wait');
      if (marks.length) resolve(marks[0].startTime);
      else setTimeout(look, 5);
    };
    look();
  }));
  await page.close();
  return ms;
}

async function idleCpu(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('dealwise-first-wait').length);
  await page.keyboard.press('b');
  await page.waitForTimeout(2000);  // the deal and the bet prompt
  const cdp = await page.context().newCDPSession(page);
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
  await page.close();
  return result;
}

// How late the game asks for its tone changes on the page: the space's
// error beep, the table's deal clicks and a bet's, on the test page with
// sound on. Each change goes to the speaker at the moment its delays give
// (the tests check that); how long after that moment the browser woke the
// game to ask is what a busy machine adds. Only a page with the test hook.
async function toneLateness(browser, url) {
  const page = await browser.newPage();
  await page.goto(url + 'index.html?testhook=1');
  await page.waitForFunction(() => window.dealwiseTest !== undefined);
  await page.evaluate(() => window.dealwiseTest.start({ letters: 's', clockCs: 3421525 }));
  const settle = () => page.waitForFunction(() => window.dealwiseTest.waiting);
  await settle();
  for (const key of [' ', 'b', '1']) {
    await page.keyboard.press(key);
    await settle();
  }
  const tones = await page.evaluate(() => window.dealwiseTest.tones);
  await page.close();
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

// Each folder's figures, measured side by side in one run: the opening
// times alternate between the folders, so that the machine's load falls on
// all of them alike. The second folder, when given, is the reference the
// first is compared with (bench/web/build-minimal builds ours).
async function main() {
  const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web/site'];
  const sizes = sites.map(loadSizes);
  sites.forEach((site, i) => {
    console.log(site + ':');
    sizes[i].rows.forEach((row) => console.log('  ' + row));
    console.log('  loads ' + sizes[i].raw + ' bytes, ' + sizes[i].gzipped + ' gzip-compressed');
  });

  const servers = await Promise.all(sites.map((site) => serveFolder(site)));
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  try {
    const times = sites.map(() => []);
    for (let run = 0; run < TITLE_RUNS; run++) {
      for (let i = 0; i < sites.length; i++) times[i].push(await openToTitle(browser, servers[i].url));
    }
    const idle = [];
    for (const server of servers) idle.push(await idleCpu(browser, server.url));
    sites.forEach((site, i) => {
      console.log(site + ': open to first picture: median ' + median(times[i]).toFixed(0) +
          ' ms (' + Math.min(...times[i]).toFixed(0) + ' to ' + Math.max(...times[i]).toFixed(0) +
          ' ms, ' + TITLE_RUNS + ' runs); idle over ' + IDLE_SECONDS + ' s after a key: ' +
          'main-thread tasks ' + (idle[i].taskShare * 100).toFixed(3) + '%, renderer process CPU ' +
          (idle[i].rendererShare * 100).toFixed(2) + '% of one core');
    });
    const tones = await toneLateness(browser, servers[0].url);
    console.log(sites[0] + ': ' + tones.changes + ' tone changes asked for a median of ' +
        tones.median.toFixed(2) + ' ms after their moment (95 % within ' + tones.p95.toFixed(2) +
        ' ms, at most ' + tones.max.toFixed(2) + ' ms); ' + tones.off + ' of ' + tones.steps +
        ' steps would have been more than 6 ms off at the moments asked for');
    if (sites.length > 1) {
      console.log('against ' + sites[1] + ': ' + (sizes[0].gzipped / 1024).toFixed(1) +
          ' KB gzip, open ' + (median(times[0]) / median(times[1])).toFixed(2) + 'x');
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map((server) => server.close()));
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
