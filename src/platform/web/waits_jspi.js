// The game's waits where the browser suspends WebAssembly (JavaScript
// Promise Integration): each is the import WebAssembly.Suspending makes of a
// function that gives a promise, and the game stays suspended until it
// settles. The page calls the game's main through WebAssembly.promising.
mergeInto(LibraryManager.library, {
  $dwWaitForEvent: function (timeout_ms) {
    return new Promise(function (wakeUp) {
      Module.dealwiseHost.waitForEvent(timeout_ms, wakeUp);
    });
  },
  $dwSleep: function (ms) {
    return new Promise(function (wakeUp) {
      setTimeout(wakeUp, ms);
    });
  },
  dw_wait_event: '=new WebAssembly.Suspending(dwWaitForEvent)',
  dw_wait_event__deps: ['$dwWaitForEvent'],
  dw_wait_event__import: true,
  dw_sleep: '=new WebAssembly.Suspending(dwSleep)',
  dw_sleep__deps: ['$dwSleep'],
  dw_sleep__import: true,
});
