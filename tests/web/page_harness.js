// What the browser tests share: the page served and opened in Debian's
// chromium through playwright-core, a game started on the test page with a
// fixed clock, real key presses and clicks, and the headless build run on
// the same script for comparison.
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serveFolder } = require('./static_server');
const { readPngRgba, writePngRgba } = require('./png_rgb');

function setting(name) {
  const value = process.env[name];
  if (!value) throw new Error(name + ' is not set (the CTest entry sets it)');
  return value;
}

const { chromium } = require(path.join(setting('DEALWISE_WEB_DRIVER'), 'playwright-core'));

const SCREEN_WIDTH = 640, SCREEN_HEIGHT = 350;
// DEALWISE_WEB_WITHOUT_JSPI=1 opens the page as a browser without JavaScript
// Promise Integration sees it (Safari, an older Firefox): the page must run
// the game's build that suspends itself.
const WITHOUT_JSPI = process.env.DEALWISE_WEB_WITHOUT_JSPI === '1';
// The game's build the page should run in this browser.
const EXPECTED_GAME = WITHOUT_JSPI ? 'dealwise-asyncify' : 'dealwise';
// Every wait is for the page's own word (its test hook, an element, an
// event); each has this deadline only so that a broken page fails instead
// of hanging. It is long: the machine may be busy with anything.
const HANG_MS = 120000;

// HH:MM:SS.CC to hundredths of a second since midnight.
function clockCs(text) {
  const [h, m, s] = text.split(':');
  return Math.round(((Number(h) * 60 + Number(m)) * 60 + Number(s)) * 100);
}

// Playwright key names and the headless script's names for the same keys.
const SCRIPT_KEY_NAMES = {
  Enter: 'Enter', Escape: 'Esc', ' ': 'Space', Tab: 'Tab', Backspace: 'Backspace',
  ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
  PageUp: 'PgUp', PageDown: 'PgDn', Home: 'Home', End: 'End', Insert: 'Ins', Delete: 'Del',
};

// Steps are { key: 'b' }, { click: [x, y] } in screen pixels, or { bar: 'b' }
// (the key bar's key of that name), which is the same key to the game.
function headlessScript(steps) {
  return steps.map((step) => {
    if (step.click) return 'click:' + step.click[0] + ',' + step.click[1];
    const key = step.key || step.bar;
    const name = SCRIPT_KEY_NAMES[key];
    if (name) return name;
    // '#' would start a comment in the script.
    if (/^F\d+$/.test(key) || /^[!-"$-~]$/.test(key)) return key;
    throw new Error('no script name for key ' + key);
  }).join('\n') + '\n';
}

// Runs the headless build on the steps; resolves to what it wrote.
function runHeadless(steps, { clock, letters = '', mouse = true }) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dealwise-web-'));
  const file = (name) => path.join(dir, name);
  try {
    fs.writeFileSync(file('input.txt'), headlessScript(steps));
    const result = childProcess.spawnSync(setting('DEALWISE_GAME'), letters ? [letters] : [], {
      cwd: setting('DEALWISE_GAME_DIR'),
      env: Object.assign({}, process.env, {
        DEALWISE_VIDEO: 'headless',
        DEALWISE_INPUT: file('input.txt'),
        DEALWISE_CLOCK: clock,
        DEALWISE_MOUSE: mouse ? '1' : '0',
        DEALWISE_SNAPSHOT: file('screen.png'),
        DEALWISE_STATE: file('state.txt'),
        DEALWISE_TRACE: file('trace.txt'),
        DEALWISE_PRINTER: file('printed.txt'),
      }),
      timeout: HANG_MS,
    });
    const read = (name) => (fs.existsSync(file(name)) ? fs.readFileSync(file(name)) : null);
    const text = (name) => read(name) && read(name).toString('utf8');
    return {
      status: result.status,
      stdout: String(result.stdout || ''),
      stderr: String(result.stderr || ''),
      snapshot: read('screen.png'), // the PNG's bytes, or null when none was written
      state: text('state.txt'),
      trace: text('trace.txt'),
      printed: read('printed.txt'),
    };
  } finally {
    // What the run wrote has been read; nothing stays behind in the temporary folder.
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

class PageSession {
  // touch: a phone, as playwright emulates one (touch events, a coarse
  // pointer, the page's viewport as the screen).
  // site: another folder to serve than the built page.
  static async open({ width = 1024, height = 768, touch = false, site } = {}) {
    const server = await serveFolder(site || setting('DEALWISE_WEB_SITE'));
    const browser = await chromium.launch({
      executablePath: process.env.DEALWISE_CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox'],
      timeout: HANG_MS,
    });
    const context = await browser.newContext({
      viewport: { width, height }, acceptDownloads: true, hasTouch: touch, isMobile: touch,
    });
    // What playwright waits for (navigations, clicks, events) waits as long.
    context.setDefaultTimeout(HANG_MS);
    context.setDefaultNavigationTimeout(HANG_MS);
    if (WITHOUT_JSPI) {
      await context.addInitScript(() => {
        delete WebAssembly.Suspending;
        delete WebAssembly.promising;
      });
    }
    const page = await context.newPage();
    const session = new PageSession(server, browser, page);
    session.touch = touch;
    page.on('pageerror', (error) => session.errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') session.errors.push(message.text());
    });
    return session;
  }

  constructor(server, browser, page) {
    this.server = server;
    this.browser = browser;
    this.page = page;
    this.errors = [];
    this.stepTimes = [];
  }

  async close() {
    await this.browser.close();
    await this.server.close();
  }

  // Opens the test page and starts the game with the clock and letters.
  // Letters and mouse left out come from the address (query).
  async startGame({ clock, letters, mouse, query = '' }) {
    // The page's scripts, once run, put up the test hook: that is the
    // signal, not the browser's idea of when loading has finished.
    await this.page.goto(this.server.url + 'index.html?testhook=1' + query,
        { waitUntil: 'commit' });
    await this.page.waitForFunction(() => window.dealwiseTest !== undefined);
    await this.page.evaluate((options) => window.dealwiseTest.start(options),
        { clockCs: clockCs(clock), letters, mouse });
    await this.settle();
  }

  // Until the game waits for input with nothing left to read.
  async settle() {
    await this.page.waitForFunction(() => window.dealwiseTest.waiting ||
        window.dealwiseTest.exitCode !== null);
  }

  // The page point inside a screen pixel, by default at its centre; within
  // gives the share of the pixel across and down.
  async pagePoint(x, y, within = [0.5, 0.5]) {
    const box = await this.page.locator('#screen').boundingBox();
    return [box.x + (x + within[0]) * box.width / SCREEN_WIDTH,
      box.y + (y + within[1]) * box.height / SCREEN_HEIGHT];
  }

  // Plays the steps, noting on the page's clock when each began. A click
  // with tap: true is a finger's tap on a touch screen.
  async play(steps) {
    for (const step of steps) {
      this.stepTimes.push(await this.page.evaluate(() => performance.now()));
      if (step.click) {
        const [x, y] = await this.pagePoint(step.click[0], step.click[1], step.within);
        if (step.tap) await this.page.touchscreen.tap(x, y);
        else await this.page.mouse.click(x, y);
      } else if (step.bar) {
        // A key of the page's key bar, tapped (or clicked, on a desktop).
        const button = '#keys button[data-key="' + step.bar + '"]';
        if (this.touch) await this.page.tap(button);
        else await this.page.click(button);
      } else {
        await this.page.keyboard.press(step.key);
      }
      await this.settle();
    }
  }

  async canvasRgba() {
    const base64 = await this.page.evaluate(() => window.dealwiseTest.canvasBase64());
    return Buffer.from(base64, 'base64');
  }

  async testValue(name) {
    return this.page.evaluate((key) => window.dealwiseTest[key], name);
  }
}

// The number of pixels that differ, and where the first one is.
function compareRgba(actual, expected, width) {
  let differing = 0, first = null;
  for (let i = 0; i < expected.length; i += 4) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] ||
        actual[i + 2] !== expected[i + 2] || actual[i + 3] !== expected[i + 3]) {
      if (first === null) first = [(i / 4) % width, Math.floor(i / 4 / width)];
      differing++;
    }
  }
  return { differing, first };
}

// Fails with the number of differing pixels, and leaves the page's picture
// beside the test for a look.
function assertSamePicture(actual, snapshot, name) {
  const expected = readPngRgba(snapshot);
  assert.strictEqual(expected.width, SCREEN_WIDTH);
  assert.strictEqual(expected.height, SCREEN_HEIGHT);
  assert.strictEqual(actual.length, expected.rgba.length);
  const { differing, first } = compareRgba(actual, expected.rgba, SCREEN_WIDTH);
  if (differing !== 0) {
    const out = path.resolve(name + '.actual.png');
    writePngRgba(out, SCREEN_WIDTH, SCREEN_HEIGHT, actual);
    assert.fail(differing + ' pixels differ from the headless snapshot, the first at ' +
        first + '; the page showed ' + out);
  }
}

// Runs the case named on the command line: node FILE CASE. A case gets a
// page at the usual desktop size, and may open more of its own (other
// sizes, a phone); all close at the end.
function runCases(cases) {
  const main = async () => {
    const name = process.argv[2];
    const run = cases[name];
    if (!run) {
      console.error('usage: node ' + path.basename(process.argv[1]) + ' CASE; cases: ' +
          Object.keys(cases).join(' '));
      process.exit(2);
    }
    const sessions = [await PageSession.open()];
    const open = async (options) => {
      sessions.push(await PageSession.open(options));
      return sessions[sessions.length - 1];
    };
    try {
      await run(sessions[0], open);
      console.log(name + ': passed');
    } finally {
      for (const session of sessions) await session.close();
    }
  };
  main().catch((error) => {
    console.error(error && error.stack ? error.stack : error);
    process.exit(1);
  });
}

module.exports = {
  PageSession, runHeadless, compareRgba, assertSamePicture, runCases, clockCs,
  SCREEN_WIDTH, SCREEN_HEIGHT, HANG_MS, EXPECTED_GAME,
};
