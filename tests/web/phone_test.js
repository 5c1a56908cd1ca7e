// The page on a phone, as playwright emulates one in Debian's chromium
// (touch events, a coarse pointer), upright and on its side: taps alone play
// the game, the key bar's keys act as the keyboard's, and the layout leaves
// nothing to scroll and every control big enough for a finger.
// Usage: node phone_test.js CASE
'use strict';
const assert = require('assert');
const fs = require('fs');
const { runHeadless, assertSamePicture, runCases } = require('./page_harness');

const CLOCK = '09:30:15.25';
const UPRIGHT = { width: 390, height: 844, touch: true };
const ON_ITS_SIDE = { width: 844, height: 390, touch: true };
const PHONES = [UPRIGHT, ON_ITS_SIDE];
// The least size of a touch target, in CSS pixels.
const FINGER = 44;

const sizeName = (size) => size.width + 'x' + size.height;

// Plays the steps on the page, and after each the screen is the headless
// game's after the same steps.
async function playAndCompare(session, steps, name) {
  for (let i = 0; i < steps.length; i++) {
    await session.play([steps[i]]);
    const headless = runHeadless(steps.slice(0, i + 1), { clock: CLOCK });
    assertSamePicture(await session.canvasRgba(), headless.snapshot, name + '_step' + (i + 1));
  }
}

// Every control on the page a finger may need, with its box.
async function touchTargets(page) {
  return page.evaluate(() => {
    const shown = (element) => element.getClientRects().length > 0 &&
        getComputedStyle(element).visibility !== 'hidden';
    // A box inside a label is tapped through its label.
    const targets = [...document.querySelectorAll('button, label, input')]
        .filter((element) => !(element.tagName === 'INPUT' && element.closest('label')));
    return targets.filter(shown).map((element) => {
      const r = element.getBoundingClientRect();
      const name = element.dataset.key || element.id || element.textContent.trim() ||
          element.name;
      return { name, tag: element.tagName, w: r.width, h: r.height };
    });
  });
}

const cases = {
  // A whole round by taps on the picture and on the key bar.
  async round_by_taps(first, open) {
    const steps = [
      { click: [550, 40], tap: true },  // BEGIN
      { bar: '2' },                     // a bet of 2
      { click: [100, 185], tap: true }, // card 1 held
      { bar: '3' },                     // card 3 held
      { click: [320, 315], tap: true }, // ENTER: the draw and the payout
    ];
    for (const size of PHONES) {
      const session = await open(size);
      await session.startGame({ clock: CLOCK });
      await playAndCompare(session, steps, 'round_' + sizeName(size));
      assert.deepStrictEqual(session.errors, []);
    }
  },

  // The pay-table editor by the key bar: Royal Flush set to 800, and the
  // pay table shows it.
  async editor_by_the_key_bar(first, open) {
    const steps = [{ click: [550, 40], tap: true }].concat(
        ['p', '9', '8', '0', '0', 'Enter', 'Escape'].map((bar) => ({ bar })));
    const headless = runHeadless(steps, { clock: CLOCK });
    assert.match(headless.state, /Multiples=1,2,3,4,6,9,25,50,800\n/);
    for (const size of PHONES) {
      const session = await open(size);
      await session.startGame({ clock: CLOCK });
      await session.play(steps);
      assertSamePicture(await session.canvasRgba(), headless.snapshot, 'editor_' + sizeName(size));
      assert.deepStrictEqual(session.errors, []);
    }
  },

  // The help paged and printed from the key bar: the download is the file
  // printer's bytes.
  async help_by_the_key_bar(first, open) {
    const steps = [{ click: [550, 40], tap: true }].concat(
        ['h', 'PageDown', 'PageDown', 'PageUp'].map((bar) => ({ bar })));
    const headless = runHeadless(steps.concat([{ bar: 'F5' }]), { clock: CLOCK });
    assert.ok(headless.printed && headless.printed.length > 1000, headless.stderr);
    for (const size of PHONES) {
      const session = await open(size);
      await session.startGame({ clock: CLOCK });
      await session.play(steps);
      const offered = session.page.waitForEvent('download');
      await session.play([{ bar: 'F5' }]);
      const bytes = fs.readFileSync(await (await offered).path());
      assert.ok(bytes.equals(headless.printed), 'the download (' + bytes.length +
          ' bytes) differs from the file printer\'s');
      // Printing leaves the page shown as it was.
      assertSamePicture(await session.canvasRgba(), headless.snapshot, 'help_' + sizeName(size));
      assert.deepStrictEqual(session.errors, []);
    }
  },

  // Every key of the key bar gives the screen the same key from a keyboard
  // gives the headless game, step by step; the picture keeps the focus and
  // the browser does nothing with the tap itself.
  async every_key_bar_key_as_the_keyboard(first, open) {
    const session = await open(UPRIGHT);
    await session.startGame({ clock: CLOCK });
    const page = session.page;
    const barKeys = await page.evaluate(() =>
      [...document.querySelectorAll('#keys button')].map((b) => b.dataset.key));
    // Through the bet prompt's commands, the help, the editor (every digit,
    // Backspace ignored there), a bet of 5 with four holds, and the draw.
    const keys = ['s', 't', 'j', 'h', 'PageDown', 'PageUp', 'F5', 'Escape', 'p', '1', '6', '7',
      'Backspace', '8', '9', 'Enter', '2', '0', 'Enter', 'Escape', 'Backspace', '5', '1', '2',
      '3', '4', 'Enter', 'q'];
    assert.deepStrictEqual([...new Set(keys)].sort(), barKeys.slice().sort(),
        'the walk should use every key of the bar');
    await page.evaluate(() => {
      window.clicksTaken = [];
      document.getElementById('keys').addEventListener('click',
          (e) => window.clicksTaken.push(e.defaultPrevented));
    });
    const steps = [{ click: [550, 40], tap: true }].concat(keys.slice(0, -1).map((bar) => ({ bar })));
    await playAndCompare(session, steps, 'key_bar');
    assert.ok(await page.evaluate(() => document.activeElement.id === 'screen'),
        'a key of the bar took the focus from the picture');
    assert.ok((await page.evaluate(() => window.clicksTaken)).every((taken) => taken));
    // Q ends the game as Q from a keyboard does, with the headless state.
    await session.play([{ bar: 'q' }]);
    const ended = runHeadless(steps.concat([{ bar: 'q' }]), { clock: CLOCK });
    assert.strictEqual(ended.status, 0, ended.stderr);
    assert.strictEqual(await session.testValue('exitCode'), 0);
    assert.strictEqual(await session.testValue('state'), ended.state);
    assert.deepStrictEqual(session.errors, []);
  },

  // Upright the picture has the full width at the top and the key bar the
  // rest below it; on its side the picture has the full height and the key
  // bar sits beside it. Nothing scrolls, the browser's gestures (scrolling,
  // double-tap and pinch zoom) are off, and every control, the folded
  // settings' too, is at least a finger's size.
  async phone_layouts_fit_a_finger(first, open) {
    for (const size of PHONES) {
      const session = await open(size);
      await session.startGame({ clock: CLOCK });
      const page = session.page;
      const layout = await page.evaluate(() => {
        const box = (id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return { x: r.left, y: r.top, w: r.width, h: r.height };
        };
        const style = (element) => getComputedStyle(element).touchAction;
        return {
          canvas: box('screen'), keys: box('keys'), bar: box('bar'),
          view: { w: innerWidth, h: innerHeight },
          scroll: { w: document.documentElement.scrollWidth, h: document.documentElement.scrollHeight },
          touch: [style(document.body), style(document.documentElement)],
          viewport: document.querySelector('meta[name=viewport]').content,
        };
      });
      const where = sizeName(size) + ' ' + JSON.stringify(layout);
      const { canvas, keys, bar, view } = layout;
      if (size === UPRIGHT) {
        assert.deepStrictEqual([canvas.x, canvas.y, canvas.w], [0, 0, view.w], where);
        assert.ok(bar.y >= canvas.y + canvas.h - 0.5 && keys.y >= bar.y + bar.h - 0.5, where);
        assert.ok(Math.abs(keys.y + keys.h - view.h) < 1, 'the keys do not fill the rest: ' + where);
      } else {
        assert.deepStrictEqual([canvas.y, canvas.h], [0, view.h], where);
        assert.ok(keys.x >= canvas.x + canvas.w - 0.5 && Math.abs(keys.x + keys.w - view.w) < 1, where);
      }
      assert.ok(Math.abs(canvas.w / canvas.h - 4 / 3) < 0.01, where);
      assert.ok(layout.scroll.w <= view.w && layout.scroll.h <= view.h, 'the page scrolls: ' + where);
      assert.deepStrictEqual(layout.touch, ['none', 'none'], where);
      assert.match(layout.viewport, /width=device-width/);

      const small = (targets) => targets.filter((t) => t.w < FINGER || t.h < FINGER);
      const folded = await touchTargets(page);
      assert.ok(folded.filter((t) => t.tag === 'BUTTON').length >= 23, JSON.stringify(folded));
      assert.deepStrictEqual(small(folded), [], 'too small for a finger at ' + where);
      await page.tap('#menu');
      const unfolded = await touchTargets(page);
      assert.ok(unfolded.some((t) => t.name === 'Start again'), 'the settings did not open');
      assert.deepStrictEqual(small(unfolded), [], 'too small for a finger in the settings at ' +
          sizeName(size));
      await page.screenshot({ path: 'phone_' + sizeName(size) + '.png' });
      assert.deepStrictEqual(session.errors, []);
    }
  },

  // On a desktop (a fine pointer) the key bar shows only when asked for,
  // at once, and stays asked for in the address.
  async key_bar_on_request(session) {
    const page = session.page;
    await session.startGame({ clock: CLOCK });
    assert.ok(!(await page.locator('#keys').isVisible()), 'a key bar on a fine pointer');
    await page.check('#settings input[name=keys]');
    await page.waitForFunction(() => !document.getElementById('keys').hidden);
    assert.match(page.url(), /[?&]keys=1\b/);
    // The keys work there too; a key bar click is the keyboard's key.
    await page.focus('#screen');
    await session.play([{ key: 'b' }, { bar: '1' }]);
    assertSamePicture(await session.canvasRgba(),
        runHeadless([{ key: 'b' }, { key: '1' }], { clock: CLOCK }).snapshot, 'desktop_bar');
    // With the key bar the settings fold into their button.
    assert.ok(!(await page.locator('#settings').isVisible()));
    await page.click('#menu');
    await page.uncheck('#settings input[name=keys]');
    assert.ok(!(await page.locator('#keys').isVisible()));
    assert.doesNotMatch(page.url(), /keys=/);
    assert.deepStrictEqual(session.errors, []);
  },
};

runCases(cases);
