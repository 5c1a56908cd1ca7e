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
