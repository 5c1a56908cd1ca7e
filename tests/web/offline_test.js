// The page without the network: after one visit its service worker has kept
// every file, so that it opens and plays offline, and a new build's files
// replace the kept ones on the next visit. Usage: node offline_test.js CASE
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { runHeadless, assertSamePicture, runCases, HANG_MS, EXPECTED_GAME } =
    require('./page_harness');

const CLOCK = '09:30:15.25';
const ROUND = [{ click: [550, 40] }, { key: '2' }, { click: [100, 185] }, { key: '3' },
  { click: [320, 315] }];

// Until the page's service worker controls it and has kept its files; the
// names of the kept builds.
async function keptBuilds(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page.evaluate(() => caches.keys());
}

// Until the page's kept builds are the ones given (the service worker
// replaces them in its own time); the deadline only catches a hang.
async function untilKept(page, names) {
  const deadline = Date.now() + HANG_MS;
  let kept;
  while (JSON.stringify(kept = await page.evaluate(() => caches.keys())) !== JSON.stringify(names)) {
    assert.ok(Date.now() < deadline, 'kept ' + JSON.stringify(kept) + ', not ' + JSON.stringify(names));
    await page.waitForTimeout(100);
  }
}

// The site's name for its build, as its service worker says.
function buildOf(site) {
  const match = /DEALWISE_BUILD = '([0-9a-f]+)'/.exec(
      fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8'));
  assert.ok(match, 'the service worker names no build');
  return match[1];
}

const cases = {
  async plays_offline_after_one_visit(session) {
    const page = session.page;
    await session.startGame({ clock: CLOCK });
    const site = process.env.DEALWISE_WEB_SITE;
    assert.deepStrictEqual(await keptBuilds(page), ['dealwise-' + buildOf(site)]);
    // Every file of the site is kept, the worker itself and the game's
    // build this browser does not run aside.
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys())[0]);
      return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
    });
    const otherGame = (name) => /\.(js|wasm)$/.test(name) &&
        fs.existsSync(path.join(site, name.replace(/\.js$/, '.wasm'))) &&
        name.replace(/\.(js|wasm)$/, '') !== EXPECTED_GAME;
    const files = fs.readdirSync(site)
        .filter((name) => name !== 'service-worker.js' && !otherGame(name)).sort();
    assert.deepStrictEqual(kept, files);
    for (const needed of ['index.html', EXPECTED_GAME + '.js', EXPECTED_GAME + '.wasm',
      'manifest.webmanifest', 'icon-192.png']) {
      assert.ok(kept.includes(needed), needed + ' is not kept');
    }
    assert.ok(files.length < fs.readdirSync(site).length - 1, 'the other build is kept too');

    await page.context().setOffline(true);
    await session.startGame({ clock: CLOCK });
    assertSamePicture(await session.canvasRgba(), runHeadless([], { clock: CLOCK }).snapshot,
        'offline_title');
    await session.play(ROUND);
    assertSamePicture(await session.canvasRgba(), runHeadless(ROUND, { clock: CLOCK }).snapshot,
        'offline_round');
    // The page's settings in the address are the same kept page.
    await session.startGame({ clock: CLOCK, query: '&letters=t' });
    assert.deepStrictEqual(session.errors, []);
  },

  // A copy of the site is served, visited, then built again with a change:
  // the next visit keeps the new build's files instead of the old ones, and
  // the visit after that runs them.
  async a_new_build_replaces_the_kept_one(first, open) {
    const site = fs.mkdtempSync(path.join(os.tmpdir(), 'dealwise-site-'));
    try {
      const built = process.env.DEALWISE_WEB_SITE;
      for (const name of fs.readdirSync(built)) {
        fs.copyFileSync(path.join(built, name), path.join(site, name));
      }
      const session = await open({ site });
      const page = session.page;
      await session.startGame({ clock: CLOCK });
      const oldBuild = buildOf(site);
      assert.deepStrictEqual(await keptBuilds(page), ['dealwise-' + oldBuild]);

      // The new build: the page's script changed, the worker stamped again
      // by the build's own step.
      fs.appendFileSync(path.join(site, 'page.js'), '\nwindow.dealwiseBuildMark = \'new\';\n');
      const web = process.env.DEALWISE_WEB_SOURCE;
      const stamped = childProcess.spawnSync(process.env.DEALWISE_CMAKE, ['-DSITE=' + site,
        '-DSOURCE=' + path.join(web, 'page', 'service-worker.js'), '-P',
        path.join(web, 'stamp_service_worker.cmake')], { encoding: 'utf8' });
      assert.strictEqual(stamped.status, 0, stamped.stderr);
      const newBuild = buildOf(site);
      assert.notStrictEqual(newBuild, oldBuild);

      await session.startGame({ clock: CLOCK });
      await untilKept(page, ['dealwise-' + newBuild]);
      const keptScript = await page.evaluate(async () =>
        (await (await caches.match('page.js')).text()).includes('dealwiseBuildMark'));
      assert.ok(keptScript, 'the kept page.js is still the old one');

      await page.context().setOffline(true);
      await session.startGame({ clock: CLOCK });
      assert.strictEqual(await page.evaluate(() => window.dealwiseBuildMark), 'new');
      assertSamePicture(await session.canvasRgba(), runHeadless([], { clock: CLOCK }).snapshot,
          'new_build_title');
      assert.deepStrictEqual(session.errors, []);
    } finally {
      fs.rmSync(site, { recursive: true, force: true });
    }
  },
};

runCases(cases);
