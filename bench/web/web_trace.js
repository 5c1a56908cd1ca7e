// Where the page's main thread spends its time from the start of the
// navigation to the game's first wait for the player: opens each folder in
// Debian's headless chromium with its tracing on, several times, taking the
// folders in turn, and prints for each the median self time of the main
// thread's trace events by name (what an event's children took is theirs),
// the busiest first. Run by hand, not a test, beside web_figures.js:
//   DEALWISE_WEB_DRIVER=$PWD/build/test/tests/web/driver/node_modules \
//   node bench/web/web_trace.js RUNS FOLDER...
// A folder whose name ends in :nojspi is opened as a browser without JSPI
// sees it.
'use strict';
const path = require('path');
const { serveFolder } = require('../../tests/web/static_server');
const { newContext } = require('./browser_context');

const { chromium } = require(path.join(process.env.DEALWISE_WEB_DRIVER || '', 'playwright-core'));
const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8',
  'v8.execute', 'v8.wasm', 'disabled-by-default-v8.compile', 'blink', 'blink.user_timing',
  'loading', 'toplevel', 'benchmark', 'rail'];
// With DEALWISE_TRACE_PROFILE=1, V8's sampling profiler too: the functions
// the samples fell in, by self time (names need a build linked with
// --profiling-funcs).
const PROFILE = process.env.DEALWISE_TRACE_PROFILE === '1';
if (PROFILE) CATEGORIES.push('disabled-by-default-v8.cpu_profiler');
const SHOWN = 28;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Self time in ms of each event name on the renderer's main thread between
// the navigation's start and the page's mark, and the mark's time.
function mainThreadSelfTimes(events) {
  const threadName = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name') threadName.set(e.pid + ':' + e.tid, e.args.name);
  }
  const mark = events.find((e) => e.name === 'dealwise-first-wait' && e.cat.includes('user_timing'));
  if (!mark) throw new Error('no mark in the trace');
  const key = mark.pid + ':' + mark.tid;
  const start = events.find((e) => e.name === 'navigationStart' && e.pid === mark.pid);
  const from = start ? start.ts : 0;
  const to = mark.ts;
  // Complete events, and begin/end pairs made into complete ones.
  const spans = [];
  const open = [];
  for (const e of events) {
    if (e.pid + ':' + e.tid !== key) continue;
    if (e.ph === 'X' && e.dur !== undefined) spans.push({ name: e.name, ts: e.ts, end: e.ts + e.dur });
    else if (e.ph === 'B') open.push(e);
    else if (e.ph === 'E') {
      const b = open.pop();
      if (b) spans.push({ name: b.name, ts: b.ts, end: e.ts });
    }
  }
  spans.sort((a, b) => a.ts - b.ts || b.end - a.end);
  const self = new Map();
  const stack = [];
  const add = (name, us) => self.set(name, (self.get(name) || 0) + us / 1000);
  const clip = (a, b) => Math.max(0, Math.min(b, to) - Math.max(a, from));
  for (const span of spans) {
    while (stack.length && stack[stack.length - 1].end <= span.ts) stack.pop();
    const parent = stack[stack.length - 1];
    if (parent) add(parent.name, -clip(span.ts, Math.min(span.end, parent.end)));
    add(span.name, clip(span.ts, span.end));
    stack.push(span);
  }
  return { self, markMs: (to - from) / 1000, thread: threadName.get(key),
    samples: PROFILE ? sampledFunctions(events, mark.pid, from, to) : new Map() };
}

// Sample counts, in ms, of each function V8's profiler saw on top of the
// stack in the page's process between from and to.
function sampledFunctions(events, pid, from, to) {
  const nodes = new Map();
  const result = new Map();
  const profiles = new Map();
  for (const e of events) {
    if (e.pid !== pid) continue;
    if (e.name === 'Profile') profiles.set(e.id, { time: e.args.data.startTime, last: 0 });
    if (e.name !== 'ProfileChunk') continue;
    const profile = profiles.get(e.id);
    if (!profile) continue;
    const data = e.args.data;
    for (const node of (data.cpuProfile && data.cpuProfile.nodes) || []) {
      const frame = node.callFrame;
      nodes.set(e.id + ':' + node.id, frame.functionName || '(' + (frame.url || 'anonymous').split('/').pop() + ')');
    }
    const samples = (data.cpuProfile && data.cpuProfile.samples) || [];
    const deltas = data.timeDeltas || [];
    for (let i = 0; i < samples.length; i++) {
      const next = profile.time + (deltas[i] || 0);
      const dt = next - profile.time;
      profile.time = next;
      if (next < from || next > to) continue;
      const name = nodes.get(e.id + ':' + samples[i]) || '?';
      result.set(name, (result.get(name) || 0) + dt / 1000);
    }
  }
  return result;
}

async function traceOnce(browser, target) {
  const context = await newContext(browser, target);
  const page = await context.newPage();
  await browser.startTracing(page, { categories: CATEGORIES });
  await page.goto(target.server.url);
  await page.waitForFunction(() => performance.getEntriesByName('dealwise-first-wait').length,
      null, { polling: 5 });
  const buffer = await browser.stopTracing();
  await context.close();
  return mainThreadSelfTimes(JSON.parse(buffer.toString()).traceEvents);
}

async function main() {
  const runs = Number(process.argv[2]) || 5;
  const targets = process.argv.slice(3).map((arg) => {
    const withoutJspi = arg.endsWith(':nojspi');
    return { site: withoutJspi ? arg.slice(0, -':nojspi'.length) : arg, withoutJspi, results: [] };
  });
  for (const target of targets) target.server = await serveFolder(target.site);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  try {
    for (let run = 0; run < runs; run++) {
      for (const target of targets) target.results.push(await traceOnce(browser, target));
    }
  } finally {
    await browser.close();
    await Promise.all(targets.map((target) => target.server.close()));
  }
  for (const target of targets) {
    const names = new Set(target.results.flatMap((r) => [...r.self.keys()]));
    const rows = [...names].map((name) => ({
      name, ms: median(target.results.map((r) => r.self.get(name) || 0)) }))
        .filter((row) => row.ms >= 0.05).sort((a, b) => b.ms - a.ms);
    const busy = median(target.results.map((r) => [...r.self.values()].reduce((s, v) => s + v, 0)));
    console.log(target.site + (target.withoutJspi ? ' (without JSPI)' : '') + ': the mark at ' +
        median(target.results.map((r) => r.markMs)).toFixed(1) + ' ms (median of ' + runs +
        '), the main thread busy ' + busy.toFixed(1) + ' ms before it; self times:');
    for (const row of rows.slice(0, SHOWN)) console.log('  ' + row.ms.toFixed(2).padStart(7) + '  ' + row.name);
    if (!PROFILE) continue;
    const functions = new Set(target.results.flatMap((r) => [...r.samples.keys()]));
    const sampled = [...functions].map((name) => ({
      name, ms: median(target.results.map((r) => r.samples.get(name) || 0)) }))
        .filter((row) => row.ms >= 0.05).sort((a, b) => b.ms - a.ms);
    console.log('  sampled functions:');
    for (const row of sampled.slice(0, SHOWN)) console.log('  ' + row.ms.toFixed(2).padStart(7) + '  ' + row.name);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
