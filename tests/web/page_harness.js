// What the browser tests share: the page served and opened in Debian's
// chromium through playwright-core, a game started on the test page with a
// fixed clock, real key presses and clicks, and the headless build run on
// the same script for comparison.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serveFolder } = require('./static_server');

function setting(name) {
  const value = process.env[name];
  if (!value) throw new Error(name + ' is not set (the CTest entry sets it)');
  return value;
}

const { chromium } = require(path.join(setting('DEALWISE_WEB_DRIVER'), 'playwright-core'));

const SCREEN_WIDTH = 640, SCREEN_HEIGHT = 350;
// Each wait for the page has a deadline, so a broken page fails, never hangs.
const SETTLE_TIMEOUT_MS = 15000;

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

// Steps are { key: 'b' } or { click: [x, y] } in screen pixels.
function headlessScript(steps) {
  return steps.map((step) => {
    if (step.click) return 'click:' + step.click[0] + ',' + step.click[1];
    const name = SCRIPT_KEY_NAMES[step.key];
    if (name) return name;
    // '#' would start a comment in the script.
    if (/^F\d+$/.test(step.key) || /^[!-"$-~]$/.test(step.key)) return step.key;
    throw new Error('no script name for key ' + step.key);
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
      timeout: 60000,
    });
    const read = (name) => (fs.existsSync(file(name)) ? fs.readFileSync(file(name)) : null);
    const text = (name) => read(name) && read(name).toString('utf8');
    return {
      status: result.status,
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
  static async open({ width = 1024, height = 768 } = {}) {
    const server = await serveFolder(setting('DEALWISE_WEB_SITE'));
    const browser = await chromium.launch({
      executablePath: process.env.DEALWISE_CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox'],
    });
    const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true });
    const page = await context.newPage();
    const session = new PageSession(server, browser, page);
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
    await this.page.goto(this.server.url + 'index.html?testhook=1' + query);
    await this.page.evaluate((options) => window.dealwiseTest.start(options),
        { clockCs: clockCs(clock), letters, mouse });
    await this.settle();
  }

  // Until the game waits for input with nothing left to read.
  async settle() {
    await this.page.waitForFunction(() => window.dealwiseTest.waiting ||
        window.dealwiseTest.exitCode !== null, null, { timeout: SETTLE_TIMEOUT_MS });
  }

  // The page point at the centre of a screen pixel.
  async pagePoint(x, y) {
    const box = await this.page.locator('#screen').boundingBox();
    return [box.x + (x + 0.5) * box.width / SCREEN_WIDTH,
      box.y + (y + 0.5) * box.height / SCREEN_HEIGHT];
  }

  // Plays the steps, noting on the page's clock when each began.
  async play(steps) {
    for (const step of steps) {
      this.stepTimes.push(await this.page.evaluate(() => performance.now()));
      if (step.click) {
        const [x, y] = await this.pagePoint(step.click[0], step.click[1]);
        await this.page.mouse.click(x, y);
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

module.exports = { PageSession, runHeadless, compareRgba, clockCs, SCREEN_WIDTH, SCREEN_HEIGHT };
