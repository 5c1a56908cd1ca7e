// ESLint's recommended rules over our JavaScript (tools/check-style runs it):
// the web page, the bridge the game calls and the page's tests.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['src/platform/web/page/**/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser,
        // The build writes these ahead of the page's script and beside it:
        // the constants shared with the game and the game's module.
        DW: 'readonly',
        createDealwise: 'readonly',
      },
    },
  },
  {
    // Emscripten libraries: their functions run inside the game's module.
    files: ['src/platform/web/browser_bridge.js', 'src/platform/web/waits_*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser,
        mergeInto: 'readonly',
        LibraryManager: 'readonly',
        Module: 'readonly',
        Asyncify: 'readonly',
        HEAPU8: 'readonly',
        HEAP32: 'readonly',
        UTF8ToString: 'readonly',
        DW: 'readonly',
      },
    },
  },
  {
    files: ['tests/**/*.js', 'bench/**/*.js'],
    languageOptions: {
      sourceType: 'commonjs',
      // Node.js, and the page's own globals in what the tests run inside it.
      globals: { ...globals.node, ...globals.browser },
    },
  },
  {
    files: ['tools/lint/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
];
