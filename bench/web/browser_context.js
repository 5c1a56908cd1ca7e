// A browser context for a measured page as its browser would be: without
// JSPI when the target says so (the page then takes the Asyncify build, as
// in a browser that lacks it).
'use strict';

async function newContext(browser, target) {
  const context = await browser.newContext();
  if (target.withoutJspi) {
    await context.addInitScript(() => {
      delete WebAssembly.Suspending;
      delete WebAssembly.promising;
    });
  }
  return context;
}

module.exports = { newContext };
