// Starts loading the game as soon as the page opens, before its style and
// its own script (the build writes this into index.html in place of the tag
// that names it): the game's module compiles while it downloads and while the
// rest of the page loads. Where the browser can suspend WebAssembly at a wait
// (JavaScript Promise Integration) it gets the smaller build that needs it,
// elsewhere the one that suspends itself (Asyncify); both are the same game.
// page.js takes what it started from window.dealwiseLoad.
'use strict';

(function () {
  const suspends = typeof WebAssembly === 'object' && 'Suspending' in WebAssembly &&
      'promising' in WebAssembly;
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
