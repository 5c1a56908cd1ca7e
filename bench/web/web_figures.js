// Measures the web page in Debian's headless chromium and prints the figures
// the README gives: what the page loads (raw and gzip-compressed), the time
// from opening the page to the title screen, and the tab's CPU while the game
// waits at the bet prompt. Run by hand, not a test:
//   DEALWISE_WEB_DRIVER=build/test/tests/web/driver/node_modules \
//   node bench/web/web_figures.js build/web/site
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

async function main() {
  const site = process.argv[2] || 'build/web/site';
  const sizes = loadSizes(site);
  sizes.rows.forEach((row) => console.log('  ' + row));
  console.log('page loads ' + sizes.raw + ' bytes, ' + sizes.gzipped + ' gzip-compressed');

  const server = await serveFolder(site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  try {
    const times = [];
    for (let i = 0; i < TITLE_RUNS; i++) times.push(await openToTitle(browser, server.url));
    console.log('open to title: median ' + median(times).toFixed(0) + ' ms (' +
        Math.min(...times).toFixed(0) + ' to ' + Math.max(...times).toFixed(0) + ' ms, ' +
        TITLE_RUNS + ' runs)');
    const idle = await idleCpu(browser, server.url);
    console.log('at the bet prompt, mouse present, over ' + IDLE_SECONDS + ' s: main-thread ' +
        'tasks ' + (idle.taskShare * 100).toFixed(2) + '%, renderer process CPU ' +
        (idle.rendererShare * 100).toFixed(2) + '% of one core');
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
