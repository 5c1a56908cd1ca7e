// The build for browsers without JSPI suspends the game itself at a wait:
// each function that can be on the stack there is rewritten to save and
// restore its place, and the build leaves out those its list says never are
// (src/platform/web/asyncify_never_waits.txt). One left out that can reach a
// wait would break the game at that wait, on whatever path leads there.
//
// This reads the module as built and finds every function that can reach one
// of the game's two waits by its calls: direct calls, the exception
// trampolines' calls (invoke_*, their first argument the callee's place in
// the table), and every indirect call taken as a call of any function in the
// table of its type, except in the list's library functions, whose indirect
// calls the list vouches for. Each of those must be rewritten: only the
// rewritten functions read the state the start of an unwind sets.
// Usage: node asyncify_cover_test.js WASM_DIS MODULE.wasm SYMBOL_MAP LIST
'use strict';

const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');

const WAITS = ['dw_wait_event', 'dw_sleep'];
const LETTER_TYPES = {i: 'i32', j: 'i64', f: 'f32', d: 'f64'};

function signature(params, result) {
  return params.join(',') + '->' + result;
}

function headerSignature(text) {
  const params = [];
  for (const [, types] of text.matchAll(/\(param (?:\$\S+ )?([^)]+)\)/g)) {
    params.push(...types.trim().split(/\s+/));
  }
  const result = /\(result ([^)]+)\)/.exec(text);
  return signature(params, result ? result[1].trim() : '');
}

// invoke_XYZ calls the table's function at its first argument with the rest:
// X is that function's result, YZ its parameters.
function invokeTarget(name) {
  const letters = [...name.slice('invoke_'.length)];
  const result = letters[0] === 'v' ? '' : LETTER_TYPES[letters[0]];
  return signature(letters.slice(1).map((letter) => LETTER_TYPES[letter]), result);
}

// The module's functions from binaryen's text of it, in the order of their
// indices (the imports first): each with its signature, its calls, the types
// of its indirect calls and the globals it reads.
function readModule(wat) {
  const types = new Map();
  for (const [, name, body] of wat.matchAll(/^ \(type (\$\S+) \(func(.*)\)\)$/gm)) {
    types.set(name, headerSignature(body));
  }
  const functions = [];
  const byName = new Map();
  const add = (name, fn) => {
    byName.set(name, functions.length);
    functions.push(fn);
  };
  for (const [, name, rest] of wat.matchAll(/^ \(import "[^"]*" "[^"]*" \(func (\$\S+)(.*)\)\)$/gm)) {
    add(name, {imported: true, signature: headerSignature(rest), calls: [], indirect: [], globals: new Set()});
  }
  const exports = new Map();
  for (const [, short, name] of wat.matchAll(/^ \(export "([^"]+)" \(func (\$\S+)\)\)$/gm)) {
    exports.set(short, name);
  }
  const lines = wat.split('\n');
  let current = null;
  for (let i = 0; i < lines.length; ++i) {
    const line = lines[i];
    const header = /^ \(func (\$\S+)(.*)$/.exec(line);
    if (header) {
      current = {imported: false, signature: headerSignature(header[2]), calls: [], indirect: [],
                 globals: new Set(), sets: []};
      add(header[1], current);
      continue;
    }
    if (!/^ {2}/.test(line)) current = null;
    if (!current) continue;
    const call = /^\s*\(call (\$\S+?)\)?$/.exec(line);
    if (call) {
      const first = /^\s*\(i32\.const (-?\d+)\)$/.exec(lines[i + 1] || '');
      current.calls.push({callee: call[1], first: first ? Number(first[1]) : null});
    }
    const indirect = /\(call_indirect (?:\$\S+ )?\(type (\$\S+)\)/.exec(line);
    if (indirect) current.indirect.push(types.get(indirect[1]));
    for (const [, global] of line.matchAll(/\(global\.get (\$\S+?)\)/g)) current.globals.add(global);
    const set = /\(global\.set (\$\S+)$/.exec(line);
    const value = /^\s*\(i32\.const (-?\d+)\)/.exec(lines[i + 1] || '');
    if (set && value) current.sets.push({global: set[1], value: Number(value[1])});
  }
  // Calls name their callees; from here on they are indices.
  for (const fn of functions) {
    for (const call of fn.calls) call.callee = byName.get(call.callee);
  }
  const table = [];
  const elem = /^ \(elem (?:\$\S+ )?\(i32\.const (\d+)\)((?: \$\S+)*)\)$/m.exec(wat);
  if (elem) {
    elem[2].trim().split(' ').forEach((name, at) => {
      table[Number(elem[1]) + at] = byName.get(name);
    });
  }
  return {functions, table, exportIndex: (short) => byName.get(exports.get(short))};
}

// The symbol map's names, one for each function index, as written in the
// module's name section (escapes such as \20 for a space undone).
function readSymbols(text) {
  const names = [];
  for (const line of text.split('\n')) {
    const entry = /^(\d+):(.*)$/.exec(line);
    if (!entry) continue;
    names[Number(entry[1])] = entry[2].replace(/\\([0-9a-f]{2})/g,
        (match, hex) => String.fromCharCode(parseInt(hex, 16)));
  }
  return names;
}

// The list's patterns by section: [library] and [checked].
function readList(text) {
  const sections = {};
  let section = null;
  for (const line of text.split('\n')) {
    const heading = /^\[(\w+)\]$/.exec(line);
    if (heading) {
      section = heading[1];
      sections[section] = [];
    } else if (line && !line.startsWith('#')) {
      assert(section, 'a pattern before any section: ' + line);
      sections[section].push(line);
    }
  }
  return sections;
}

// A pattern of the list as the build matches it: the whole name, `*` for any
// run of characters.
function matcher(patterns) {
  const expressions = patterns.map((pattern) => new RegExp(
      '^' + pattern.split('*').map((part) => part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('.*') + '$'));
  return (name) => name !== undefined && expressions.some((expression) => expression.test(name));
}

// Every function that can reach a wait: those that call one, then, until
// nothing changes, those that call any of them.
function reachingWaits(module, names, trusted) {
  const {functions, table} = module;
  const waits = new Set(WAITS.map((wait) => {
    const index = names.indexOf(wait);
    assert(index >= 0 && functions[index].imported, wait + ' is not among the module\'s imports');
    return index;
  }));
  const bySignature = new Map();
  for (const index of table) {
    if (index === undefined) continue;
    const key = functions[index].signature;
    if (!bySignature.has(key)) bySignature.set(key, new Set());
    bySignature.get(key).add(index);
  }
  const callees = functions.map((fn, index) => {
    const set = new Set();
    const anyOf = (key) => {
      if (!trusted(names[index])) for (const target of bySignature.get(key) || []) set.add(target);
    };
    for (const {callee, first} of fn.calls) {
      const name = names[callee];
      if (name && name.startsWith('invoke_')) {
        if (first !== null && table[first] !== undefined) {
          set.add(table[first]);
        } else {
          anyOf(invokeTarget(name));
        }
      } else {
        set.add(callee);
      }
    }
    fn.indirect.forEach(anyOf);
    return set;
  });
  const reaching = new Set(waits);
  for (let changed = true; changed;) {
    changed = false;
    callees.forEach((set, index) => {
      if (reaching.has(index) || functions[index].imported) return;
      if ([...set].some((callee) => reaching.has(callee))) {
        reaching.add(index);
        changed = true;
      }
    });
  }
  for (const wait of waits) reaching.delete(wait);
  return reaching;
}

function main() {
  const [wasmDis, wasmPath, symbolsPath, listPath] = process.argv.slice(2);
  const wat = execFileSync(wasmDis, [wasmPath], {maxBuffer: 1 << 30, encoding: 'utf8'});
  const module = readModule(wat);
  const names = readSymbols(fs.readFileSync(symbolsPath, 'utf8'));
  assert.strictEqual(names.length, module.functions.length,
                     'the symbol map does not name the module\'s functions');
  const list = readList(fs.readFileSync(listPath, 'utf8'));
  assert(list.library && list.checked, listPath + ' has no [library] or no [checked] section');
  const reaching = reachingWaits(module, names, matcher(list.library));

  // The state: the global the start of an unwind sets to 1.
  const start = module.functions[names.indexOf('asyncify_start_unwind')];
  assert(start && !start.imported, 'the module has no start of an unwind');
  const unwinding = start.sets.find((set) => set.value === 1);
  assert(unwinding, 'the start of an unwind sets no state');
  const rewritten = (index) => module.functions[index].globals.has(unwinding.global);

  const count = module.functions.filter((fn, index) => !fn.imported && rewritten(index)).length;
  console.log(`${wasmPath}: ${module.functions.filter((fn) => !fn.imported).length} functions, ` +
              `${reaching.size} can reach a wait, ${count} rewritten`);
  // The game's main sequence waits for the player: none found would mean
  // this reading went wrong, not that nothing waits.
  assert(reaching.has(names.indexOf('main')), 'main is not found to reach a wait');
  const listed = matcher([...list.library, ...list.checked]);
  const missing = [...reaching].filter((index) => !rewritten(index)).map((index) => names[index]);
  assert.deepStrictEqual(missing, [], 'functions that can reach a wait but are not rewritten' +
      ' (the ones ' + listPath + ' takes in must come out of it)');
  const stale = [...reaching].filter((index) => listed(names[index])).map((index) => names[index]);
  assert.deepStrictEqual(stale, [], 'functions of ' + listPath + ' that can reach a wait');
}

main();
