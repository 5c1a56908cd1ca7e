// The page's module carries no file system, so nothing of the game may call
// the system for a file: without one, such a call would not fail but quietly
// answer as if it had worked. The module's imports show every call it can
// make; the console's writes (and the close of its streams at the end) are
// the only ones about files that the page's runtime answers.
'use strict';

const assert = require('assert');
const fs = require('fs');

const CONSOLE_CALLS = new Set(['fd_write', 'fd_close']);

function fileCalls(wasmPath) {
  const module = new WebAssembly.Module(fs.readFileSync(wasmPath));
  return WebAssembly.Module.imports(module)
      .map((entry) => entry.name)
      .filter((name) => name.startsWith('__syscall_') ||
          (/^(fd|path)_/.test(name) && !CONSOLE_CALLS.has(name)));
}

const wasmPath = process.argv[2];
const calls = fileCalls(wasmPath);
assert.deepStrictEqual(calls, [], wasmPath + ' calls the system for files: ' + calls.join(', '));
console.log(wasmPath + ': no file calls');
