// The game's page in a real browser (Debian's chromium, headless), driven
// with real key presses and clicks, against the headless build of the same
// game. Usage: node page_test.js CASE   (the cases are listed at the end)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { PageSession, runHeadless, compareRgba, SCREEN_WIDTH, SCREEN_HEIGHT } =
    require('./page_harness');
const { readPngRgba, writePngRgba } = require('./png_rgb');

const CLOCK = '09:30:15.25';
// How far a tone's length on the page may be from its length in the headless
// run: the page's timers wake a little late now and then.
const TONE_SLACK_MS = 6;

// The headless trace's speaker changes: [{ freq, ms }], silence as 0.
function traceTones(trace) {
  const tones = [];
  for (const line of trace.split('\n')) {
    const [ms, what, value] = line.split(' ');
    if (what === 'sound') tones.push({ freq: Number(value), ms: Number(ms) });
    if (what === 'nosound') tones.push({ freq: 0, ms: Number(ms) });
  }
  return tones;
}

// Fails with the number of differing pixels, and leaves the page's picture
// beside the test for a look.
function assertSamePicture(actual, snapshotFile, name) {
  const expected = readPngRgba(snapshotFile);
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

// A round with clicks and keys: B clicked on the title, bet 2 typed, card 1
// held by a click on it, card 3 by its key, the draw by a click on ENTER.
const ROUND = [
  { click: [550, 40] },
  { key: '2' },
  { click: [100, 185] },
  { key: '3' },
  { click: [320, 315] },
];

const cases = {
  async scripted_game_matches_headless(session) {
    await session.startGame({ clock: CLOCK });
    await session.play(ROUND);
    const headless = runHeadless(ROUND, { clock: CLOCK });
    assert.strictEqual(headless.status, 3, 'the headless run should stop for input: ' +
        headless.stderr);
    assertSamePicture(await session.canvasRgba(), headless.snapshot, 'scripted_game');

    // Q ends the game; the state at the end is the headless run's.
    await session.play([{ key: 'q' }]);
    const ended = runHeadless(ROUND.concat([{ key: 'q' }]), { clock: CLOCK });
    assert.strictEqual(ended.status, 0, ended.stderr);
    assert.strictEqual(await session.testValue('exitCode'), 0);
    const state = await session.testValue('state');
    assert.ok(state && state.includes('Balance='), 'the page read no state: ' + state);
    assert.strictEqual(state, ended.state);

    // The page says so and starts again on request.
    const notice = session.page.locator('#notice');
    assert.ok(await notice.isVisible());
    assert.match(await notice.innerText(), /The game has ended\./);
    await session.page.click('#again');
    await session.settle();
    assert.ok(!(await notice.isVisible()));
    const title = runHeadless([], { clock: CLOCK });
    assertSamePicture(await session.canvasRgba(), title.snapshot, 'started_again');
    assert.deepStrictEqual(session.errors, []);
  },

  // The speaker's changes as the page's audio path got them, against the
  // headless trace of the same keys: the same pitches in the same order,
  // each lasting as long.
  async tones_match_headless_trace(session) {
    const steps = [{ key: ' ' }, { key: 'b' }, { key: '1' }];
    await session.startGame({ clock: CLOCK, letters: 's' });
    await session.play(steps);
    const headless = runHeadless(steps, { clock: CLOCK, letters: 's' });
    const expected = traceTones(headless.trace);
    const tones = await session.testValue('tones');
    assert.ok(expected.length > 20, 'the headless run played too little: ' + expected.length);
    assert.deepStrictEqual(tones.map((t) => t.freq), expected.map((t) => t.freq));
    // Each tone's length, from its change to the next one, where no key
    // came between (the headless game does not wait for the player).
    const late = [];
    let pageTotal = 0, headlessTotal = 0;
    for (let i = 0; i + 1 < tones.length; i++) {
      if (session.stepTimes.some((t) => tones[i].ms <= t && t < tones[i + 1].ms)) continue;
      const want = expected[i + 1].ms - expected[i].ms;
      const got = tones[i + 1].ms - tones[i].ms;
      pageTotal += got;
      headlessTotal += want;
      if (Math.abs(got - want) > TONE_SLACK_MS) late.push(i + ': ' + want + ' ms, page ' + got.toFixed(1));
    }
    assert.ok(late.length <= tones.length / 10, 'tones off by more than ' + TONE_SLACK_MS +
        ' ms: ' + late.join('; '));
    // Over the whole run the page keeps the pace: lateness does not add up.
    assert.ok(Math.abs(pageTotal - headlessTotal) <= 0.05 * headlessTotal + 20,
        'the tones took ' + pageTotal.toFixed(1) + ' ms on the page, ' + headlessTotal +
        ' ms headless');
    // Sound begins with the first key (the space's error beep), as browsers
    // require; from then on every change went to the audio clock at the
    // spacing the game gave it.
    const firstKeyTone = expected.findIndex((t) => t.freq === 500);
    assert.ok(firstKeyTone > 0);
    assert.ok(tones.slice(0, firstKeyTone).every((t) => t.at === null),
        'audio ran before the first key');
    assert.ok(tones.slice(firstKeyTone).every((t) => t.at !== null),
        'a tone after the first key found no audio running');
    for (let i = firstKeyTone; i + 1 < tones.length; i++) {
      const page = tones[i + 1].ms - tones[i].ms;
      const audio = (tones[i + 1].at - tones[i].at) * 1000;
      if (page < 200) assert.ok(Math.abs(page - audio) < 0.5, 'audio spacing ' + audio + ' for ' + page);
    }
  },
};

async function main() {
  const name = process.argv[2];
  const run = cases[name];
  if (!run) {
    console.error('usage: node page_test.js CASE; cases: ' + Object.keys(cases).join(' '));
    process.exit(2);
  }
  const session = await PageSession.open();
  try {
    await run(session);
    console.log(name + ': passed');
  } finally {
    await session.close();
  }
}

main().catch((error) => {
  console.error(error && error.stack ? error.stack : error);
  process.exit(1);
});
