// The game's page in a real browser (Debian's chromium, headless), driven
// with real key presses and clicks, against the headless build of the same
// game. Usage: node page_test.js CASE   (the cases are listed at the end)
'use strict';
const assert = require('assert');
const fs = require('fs');
const { runHeadless, assertSamePicture, runCases, EXPECTED_GAME } = require('./page_harness');

const CLOCK = '09:30:15.25';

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

// The idle page is watched this long, and the game's waits may wake it at
// most this often a second. (How busy the page is then: bench/web.)
const IDLE_WATCH_MS = 3000;
const IDLE_WAKES_PER_S = 1;
// The page's speaker starts a new stretch on the audio clock after a gap
// this long between changes.
const NEW_STRETCH_MS = 250;

// The picture is 4:3, centred and as large as fits where it is shown (the
// part of the window under the bar, or the whole screen in fullscreen), its
// pixels enlarged without blurring and the browser's cursor hidden over it.
async function assertPictureFits(page, fullscreen) {
  // The page lays the picture out again on the events that follow a change
  // of size or of fullscreen, which may come a moment after the change; the
  // checks below say what is wrong if it never settles.
  await page.waitForFunction(() => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const canvas = document.getElementById('screen').getBoundingClientRect();
    return Math.abs(stage.bottom - window.innerHeight) < 1 && stage.width === window.innerWidth &&
        (stage.width - canvas.width <= 1 || stage.height - canvas.height <= 1);
  }).catch(() => {});
  const layout = await page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    };
    const canvas = document.getElementById('screen');
    const style = getComputedStyle(canvas);
    return {
      canvas: box(canvas), stage: box(document.getElementById('stage')),
      view: { w: window.innerWidth, h: window.innerHeight },
      fullscreen: document.fullscreenElement !== null,
      rendering: style.imageRendering, cursor: style.cursor,
    };
  });
  const { canvas, stage, view } = layout;
  const where = JSON.stringify(layout);
  assert.strictEqual(layout.fullscreen, fullscreen, where);
  assert.ok(Math.abs(canvas.w / canvas.h - 4 / 3) < 0.01, 'not 4:3: ' + where);
  assert.ok(Math.abs((canvas.x - stage.x) - (stage.x + stage.w - canvas.x - canvas.w)) <= 1,
      'not centred across: ' + where);
  assert.ok(Math.abs((canvas.y - stage.y) - (stage.y + stage.h - canvas.y - canvas.h)) <= 1,
      'not centred down: ' + where);
  assert.ok(canvas.w <= stage.w + 0.5 && canvas.h <= stage.h + 0.5, 'too large: ' + where);
  assert.ok(stage.w - canvas.w <= 1 || stage.h - canvas.h <= 1, 'not as large as fits: ' + where);
  assert.strictEqual(stage.w, view.w, where);
  assert.ok(stage.y + stage.h <= view.h && stage.y + stage.h > view.h - 1, 'the picture\'s ' +
      'place does not reach the bottom of the window: ' + where);
  if (fullscreen) assert.strictEqual(stage.y, 0, where);
  assert.strictEqual(layout.rendering, 'pixelated');
  assert.strictEqual(layout.cursor, 'none');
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

// Clicks at the edges of hot spots, each inside its pixel near one side, so
// that a point mapped even a fraction of a pixel off lands on a neighbour:
// BEGIN at its left edge, bet 1 at key cap 1's right edge, then card 1 by its
// left column, card 2 by its right column and bottom row, the column right
// of card 2 (outside, a beep), HOLD box 4 at its left edge and key cap 5 at
// its bottom right corner, where the game's pointer then stays.
const EDGE_CLICKS = [
  { click: [510, 30], within: [0.2, 0.2] },
  { click: [35, 56], within: [0.8, 0.8] },
  { click: [58, 179], within: [0.2, 0.5] },
  { click: [238, 225], within: [0.8, 0.8] },
  { click: [239, 200], within: [0.2, 0.5] },
  { click: [404, 236], within: [0.2, 0.2] },
  { click: [554, 287], within: [0.8, 0.8] },
];

// Window sizes whose picture is not exactly 4:3 (a whole number of CSS
// pixels cannot be), on a desktop and on phones held both ways.
const CLICK_SIZES = [
  { width: 1024, height: 768 },
  { width: 390, height: 844, touch: true },
  { width: 844, height: 390, touch: true },
];

const cases = {
  // Every page point goes to the game as the screen pixel shown there.
  async clicks_land_on_the_pixel_shown(first, open) {
    const headless = runHeadless(EDGE_CLICKS, { clock: CLOCK });
    assert.strictEqual(headless.status, 3, headless.stderr);
    assert.match(headless.state, /HoldFlags=1,1,0,1,1/, 'the clicks held other cards');
    for (const size of CLICK_SIZES) {
      const session = size.width === 1024 ? first : await open(size);
      await session.startGame({ clock: CLOCK });
      await session.play(EDGE_CLICKS.map((step) => Object.assign({ tap: size.touch }, step)));
      assertSamePicture(await session.canvasRgba(), headless.snapshot,
          'edge_clicks_' + size.width + 'x' + size.height);
      assert.deepStrictEqual(session.errors, []);
    }
  },

  // Ctrl+Alt with a key's own character is the browser's chord, not AltGr:
  // it neither ends the game at the bet prompt nor picks an editor item.
  async ctrl_alt_chords_stay_with_the_browser(session) {
    const page = session.page;
    await session.startGame({ clock: CLOCK });
    await session.play([{ key: 'b' }]);
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (e) => window.keysSeen.push([e.key, e.defaultPrevented]));
    });
    await page.keyboard.press('Control+Alt+q');
    await session.settle();
    assert.strictEqual(await session.testValue('exitCode'), null, 'Ctrl+Alt+Q ended the game');
    await session.play([{ key: 'p' }]);
    await page.keyboard.press('Control+Alt+2');
    await session.settle();
    const seen = await page.evaluate(() => window.keysSeen);
    assert.deepStrictEqual(seen.filter(([key]) => key === 'q' || key === '2'),
        [['q', false], ['2', false]]);
    assertSamePicture(await session.canvasRgba(),
        runHeadless([{ key: 'b' }, { key: 'p' }], { clock: CLOCK }).snapshot, 'ctrl_alt_editor');
    assert.deepStrictEqual(session.errors, []);
  },

  // The page runs the game's build this browser can wait in (the one the
  // browser suspends where it has JSPI, else the one that suspends itself)
  // and loads no other; a round and its end play as in the headless build.
  async runs_the_build_the_browser_can_wait_in(session) {
    const loaded = [];
    session.page.on('request', (request) => loaded.push(new URL(request.url()).pathname.slice(1)));
    await session.startGame({ clock: CLOCK });
    assert.strictEqual(await session.testValue('game'), EXPECTED_GAME);
    const games = loaded.filter((name) => /^dealwise.*\.(js|wasm)$/.test(name)).sort();
    assert.deepStrictEqual(games, [EXPECTED_GAME + '.js', EXPECTED_GAME + '.wasm']);
    const steps = ROUND.concat([{ key: 'q' }]);
    await session.play(steps);
    const ended = runHeadless(steps, { clock: CLOCK });
    assert.strictEqual(ended.status, 0, ended.stderr);
    assert.strictEqual(await session.testValue('exitCode'), 0);
    assert.strictEqual(await session.testValue('state'), ended.state);
    assert.deepStrictEqual(session.errors, []);
  },

  // What the game writes on its standard output reaches the browser's
  // console line by line, as the headless build writes it: the page has no
  // files, and the console is what the game's writes go to.
  async console_lines_reach_the_browser(session) {
    const lines = [];
    session.page.on('console', (message) => {
      if (message.type() === 'log') lines.push(message.text());
    });
    await session.startGame({ clock: CLOCK, letters: '--help' });
    assert.strictEqual(await session.testValue('exitCode'), 0);
    const headless = runHeadless([], { clock: CLOCK, letters: '--help' });
    assert.strictEqual(headless.status, 0, headless.stderr);
    assert.ok(headless.stdout.includes('dealwise --help'), headless.stdout);
    assert.deepStrictEqual(lines, headless.stdout.replace(/\n$/, '').split('\n'));
    assert.deepStrictEqual(session.errors, []);
  },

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
    // Settled on the new game's first wait, not on the old game's end.
    assert.strictEqual(await session.testValue('starts'), 2);
    assert.strictEqual(await session.testValue('exitCode'), null);
    assert.ok(!(await notice.isVisible()));
    const title = runHeadless([], { clock: CLOCK });
    assertSamePicture(await session.canvasRgba(), title.snapshot, 'started_again');
    assert.deepStrictEqual(session.errors, []);
  },

  // The speaker's changes as the page's audio path got them, against the
  // headless trace of the same keys: the same pitches in the same order,
  // each at the same moment of the game's clock, and each on the audio
  // clock as far after the one before.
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
    // came between (the headless game does not wait for the player): the
    // game gives each change the moment its delays make it, however late
    // the browser woke it, so the lengths are the headless run's exactly.
    const off = [];
    for (let i = 0; i + 1 < tones.length; i++) {
      if (session.stepTimes.some((t) => tones[i].ms <= t && t < tones[i + 1].ms)) continue;
      const want = expected[i + 1].ms - expected[i].ms;
      const got = tones[i + 1].ms - tones[i].ms;
      if (Math.abs(got - want) > 0.001) off.push(i + ': ' + want + ' ms, page ' + got);
    }
    assert.deepStrictEqual(off, [], 'tones of another length than the headless run\'s');
    // Sound begins with the first key (the space's error beep), as browsers
    // require; from then on every change went to the audio clock at the
    // spacing the game gave it. Only where the audio clock had already
    // passed a change's moment (a browser held up longer than the audio's
    // lead) does the change go later, never earlier.
    const firstKeyTone = expected.findIndex((t) => t.freq === 500);
    assert.ok(firstKeyTone > 0);
    assert.ok(tones.slice(0, firstKeyTone).every((t) => t.at === null),
        'audio ran before the first key');
    assert.ok(tones.slice(firstKeyTone).every((t) => t.at !== null),
        'a tone after the first key found no audio running');
    let anchored = 0;
    for (let i = firstKeyTone; i + 1 < tones.length; i++) {
      const page = tones[i + 1].ms - tones[i].ms;
      const audio = (tones[i + 1].at - tones[i].at) * 1000;
      // A change a quarter of a second after the last starts a stretch of
      // its own on the audio clock.
      if (page >= NEW_STRETCH_MS) continue;
      if (tones[i + 1].anchored) {
        anchored++;
        assert.ok(audio > page - 0.5, 'audio spacing ' + audio + ' for ' + page);
      } else {
        assert.ok(Math.abs(page - audio) < 0.5, 'audio spacing ' + audio + ' for ' + page);
      }
    }
    console.log((tones.length - firstKeyTone) + ' changes on the audio clock, ' + anchored +
        ' of them after the audio clock had passed their moment');
  },

  // F5 in the help offers the printed help text as a download, byte for
  // byte what the file printer writes; each printout is offered once.
  async help_download_matches_file_printer(session) {
    await session.startGame({ clock: CLOCK });
    await session.play([{ key: 'h' }]);
    const offered = session.page.waitForEvent('download');
    await session.play([{ key: 'F5' }]);
    const download = await offered;
    assert.strictEqual(download.suggestedFilename(), 'dealwise-help.txt');
    const bytes = fs.readFileSync(await download.path());
    const headless = runHeadless([{ key: 'h' }, { key: 'F5' }], { clock: CLOCK });
    assert.ok(headless.printed && headless.printed.length > 1000,
        'the file printer wrote too little: ' + headless.stderr);
    assert.ok(bytes.equals(headless.printed), 'the download (' + bytes.length +
        ' bytes) differs from the file printer\'s ' + headless.printed.length + ' bytes');
    await session.play([{ key: 'PageDown' }, { key: 'F5' }]);
    const downloads = await session.testValue('downloads');
    assert.strictEqual(downloads.length, 2);
    assert.ok(Buffer.from(downloads[1]).equals(headless.printed));
    assert.deepStrictEqual(session.errors, []);
  },

  // The picture stays 4:3, centred and as large as fits, at two window
  // sizes and in fullscreen, and the mouse finds the right pixel in each.
  async fits_any_window_and_fullscreen(session) {
    const page = session.page;
    const steps = [];
    const clickAndCompare = async (step, name) => {
      steps.push(step);
      await session.play([step]);
      const headless = runHeadless(steps, { clock: CLOCK });
      assertSamePicture(await session.canvasRgba(), headless.snapshot, name);
    };
    await page.setViewportSize({ width: 800, height: 600 });
    await session.startGame({ clock: CLOCK });
    await assertPictureFits(page, false);
    await clickAndCompare({ click: [550, 40] }, 'size_800x600');  // BEGIN
    await page.setViewportSize({ width: 1280, height: 720 });
    await assertPictureFits(page, false);
    await clickAndCompare({ click: [86, 46] }, 'size_1280x720');  // bet 3
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await assertPictureFits(page, true);
    await clickAndCompare({ click: [209, 246] }, 'fullscreen');  // HOLD 2
    // Alt+Enter leaves fullscreen; the game never sees it.
    await page.locator('#screen').focus();
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await session.settle();
    await assertPictureFits(page, false);
    assertSamePicture(await session.canvasRgba(), runHeadless(steps, { clock: CLOCK }).snapshot,
        'left_fullscreen');
    assert.deepStrictEqual(session.errors, []);
  },

  // While the picture has the focus the game's keys do not do what the
  // browser would do with them (F5 reload, Space scroll, Tab, Backspace);
  // the browser's own chords and F12 stay the browser's.
  async browser_keys_stay_with_the_game(session) {
    const page = session.page;
    await session.startGame({ clock: CLOCK });
    await session.play([{ key: 'b' }]);
    // The focus goes to the settings, then back with a click beside the picture.
    await page.focus('#settings input[name=t]');
    const canvasBox = await page.locator('#screen').boundingBox();
    await page.mouse.click(canvasBox.x / 2, canvasBox.y + canvasBox.height / 2);
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (e) => window.keysSeen.push([e.key, e.defaultPrevented]));
    });
    // Keys the bet prompt refuses with a beep. (Some cursor keys would act
    // as letters there: ArrowDown as P, PageDown as Q.)
    const taken = ['F5', 'F1', 'Backspace', ' ', 'Tab', 'ArrowLeft', 'PageUp', 'Home', 'End',
      '/', 'z'];
    const left = ['F12', 'Control+d', 'Shift'];
    for (const key of taken.concat(left)) {
      await page.keyboard.press(key);
      await session.settle();
    }
    const seen = await page.evaluate(() => window.keysSeen);
    const expected = taken.map((k) => [k === ' ' ? ' ' : k, true])
        .concat([['F12', false], ['Control', false], ['d', false], ['Shift', false]]);
    assert.deepStrictEqual(seen, expected);
    // The same page, still at the bet prompt, still playing.
    await session.play([{ key: '1' }]);
    const headless = runHeadless([{ key: 'b' }].concat(taken.map((key) => ({ key })),
        [{ key: '1' }]), { clock: CLOCK });
    assertSamePicture(await session.canvasRgba(), headless.snapshot, 'keys_taken');
  },

  // The coach (letter C): ENTER clicked on a hold worth less than the best
  // opens its window, and a click on its Esc key cap puts the table back, as
  // the headless game shows them.
  async coach_matches_headless(session) {
    const toPopUp = [{ click: [550, 40] }, { key: '1' }, { key: '4' }, { click: [320, 315] }];
    await session.startGame({ clock: CLOCK, letters: 'c' });
    await session.play(toPopUp);
    const shown = runHeadless(toPopUp, { clock: CLOCK, letters: 'c' });
    assert.strictEqual(shown.status, 3, shown.stderr);
    assert.match(shown.state, /WindowCount=1/, 'the coach did not speak in the headless run');
    assertSamePicture(await session.canvasRgba(), shown.snapshot, 'coach_window');

    const back = toPopUp.concat([{ click: [260, 89] }]);
    await session.play([{ click: [260, 89] }]);
    const closed = runHeadless(back, { clock: CLOCK, letters: 'c' });
    assert.match(closed.state, /WindowCount=0/);
    assertSamePicture(await session.canvasRgba(), closed.snapshot, 'coach_closed');
    assert.deepStrictEqual(session.errors, []);
  },

  // With sound on, the loading display's tones are the game's own delays,
  // and the browser shows the cards as they are laid at each of them: more
  // than one picture reaches the canvas before the title, whose picture is
  // the headless one.
  async loading_display_shows_while_it_sounds(session) {
    await session.startGame({ clock: CLOCK, letters: 's' });
    const frames = await session.testValue('frames');
    assert.ok(frames > 1, 'only ' + frames + ' picture reached the canvas before the title');
    assertSamePicture(await session.canvasRgba(), runHeadless([], { clock: CLOCK, letters: 's' })
        .snapshot, 'sound_title');
    assert.deepStrictEqual(session.errors, []);
  },

  // At the bet prompt the page costs next to nothing: no picture is drawn
  // while nothing changes, and the game's waits hardly wake the page.
  async waits_without_spinning(session) {
    await session.startGame({ clock: CLOCK });
    await session.play([{ key: 'b' }]);
    const frames = await session.testValue('frames');
    const waits = await session.testValue('waits');
    const start = Date.now();
    await session.page.waitForTimeout(IDLE_WATCH_MS);
    const seconds = (Date.now() - start) / 1000;
    const woken = await session.testValue('waits') - waits;
    console.log(woken + ' waits in ' + seconds.toFixed(1) + ' s at the bet prompt');
    assert.strictEqual(await session.testValue('frames'), frames, 'frames were drawn while idle');
    assert.ok(woken <= IDLE_WAKES_PER_S * seconds, 'the game woke ' + woken + ' times in ' +
        seconds.toFixed(1) + ' s at the bet prompt');
    assert.ok(await session.testValue('waiting'), 'the game is not waiting for the player');
  },

  // The address's letters reach the game as its command line, the settings
  // show them, and sending the settings starts a game with the new ones.
  async address_letters_and_settings(session) {
    const page = session.page;
    await session.startGame({ clock: CLOCK, query: '&letters=tg' });
    const boxes = () => page.evaluate(() => ['s', 't', 'g', 'mouse'].map((name) => {
      const box = document.getElementById('settings').elements[name];
      return name + (box.checked ? '+' : '-') + (box.disabled ? 'off' : '');
    }).join(' '));
    // Two letters ticked: the third cannot be, as the game reads only two.
    assert.strictEqual(await boxes(), 's-off t+ g+ mouse+');
    await session.play([{ key: 'b' }]);
    const headless = runHeadless([{ key: 'b' }], { clock: CLOCK, letters: 'tg' });
    assertSamePicture(await session.canvasRgba(), headless.snapshot, 'letters_tg');

    await page.uncheck('#settings input[name=g]');
    assert.strictEqual(await boxes(), 's- t+ g- mouse+');
    await page.check('#settings input[name=s]');
    await page.uncheck('#settings input[name=mouse]');
    await Promise.all([page.waitForNavigation(), page.click('#settings button[type=submit]')]);
    assert.strictEqual(new URL(page.url()).search, '?letters=st&mouse=0');
    assert.strictEqual(await boxes(), 's+ t+ g-off mouse-');
    // The page for players starts the game by itself, here without the pointer.
    await page.waitForFunction(() => performance.getEntriesByName('dealwise-first-wait').length);
    assert.ok(!(await page.locator('#screen').evaluate((c) => c.classList.contains('own-pointer'))));
  },
};

runCases(cases);
