// Starts loading the game as soon as the page opens, before its style and
// its own script (the build writes this into index.html in place of the tag
// that names it): the game's module compiles while it downloads and while the
// rest of the page loads. Where the browser can suspend WebAssembly at a wait
// (JavaScript Promise Integration) it gets the smaller build that needs it,
// elsewhere the one that suspends itself (Asyncify); both are the same game.
// page.js takes what it started from window.dealwiseLoad.
'use strict';

(function () {
  // The smaller build also needs WebAssembly's own exceptions as emscripten
  // writes them (try and catch_all): a module of one such function.
  const EXCEPTIONS_MODULE = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00, 0x03, 0x02, 0x01, 0x00,
    0x0a, 0x08, 0x01, 0x06, 0x00, 0x06, 0x40, 0x19, 0x0b, 0x0b]);
  const suspends = typeof WebAssembly === 'object' && 'Suspending' in WebAssembly &&
      'promising' in WebAssembly && WebAssembly.validate(EXCEPTIONS_MODULE);
  const game = suspends ? 'dealwise' : 'dealwise-asyncify';
  // Every start of the game (Play again too) takes the module from here.
  const compiled = (() => {
    if (typeof WebAssembly !== 'object') return Promise.reject(new Error('no WebAssembly'));
    const file = game + '.wasm';
    const whole = () => fetch(file).then((response) => {
      if (!response.ok) throw new Error(file + ': ' + response.status);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes));
    // A server that does not say application/wasm gets the slower way.
    return WebAssembly.compileStreaming ?
      WebAssembly.compileStreaming(fetch(file)).catch(whole) : whole();
  })();
  // Whoever starts the game hears of a failure; nobody else need.
  compiled.catch(() => {});
  const script = new Promise((resolve, reject) => {
    const element = document.createElement('script');
    element.src = game + '.js';
    element.onload = resolve;
    element.onerror = () => reject(new Error(game + '.js could not be loaded'));
    document.head.appendChild(element);
  });
  script.catch(() => {});
  window.dealwiseLoad = { game, suspends, compiled, script };
})();
