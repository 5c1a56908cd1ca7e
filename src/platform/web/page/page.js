// The page around the game: the canvas at 4:3, the keys and the mouse, the
// speaker through Web Audio, downloads of what the game prints, settings,
// fullscreen, and what to do when the game ends. The game reaches all of it
// through the host object below (see browser_bridge.js). DW holds the
// constants it shares with the game, which the build writes ahead of this
// file from the game's headers.
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const stage = document.getElementById('stage');
  const bar = document.getElementById('bar');
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('notice-text');
  const settings = document.getElementById('settings');

  const query = new URLSearchParams(location.search);
  // ?testhook=1 opens the page for the browser tests: the game waits for the
  // test to start it with a fixed clock, and the test can look inside. A
  // player has no reason to type it, and it changes nothing in the game.
  const testHook = query.get('testhook') === '1';

  // Mouse points go to the game as a share of the canvas's box, over which
  // the browser stretches the picture, in sixteenths of a screen pixel: the
  // game's pixel under the mouse is the one shown there, at any size.
  const POINT_UNITS = 16;
  // The name the test page gives the game's state at its end, which the game
  // hands over rather than writing a file (the page has none).
  const STATE_FILE = 'state.txt';

  // The letters of the game's command line: ?letters=st, as on the desktop.
  function startLetters() {
    return (query.get('letters') || '').replace(/[^A-Za-z0-9]/g, '').slice(0, 16);
  }

  // The running game: its module, its host, and a buffer for key names.
  let game = null;
  let host = null;

  // The game's build load_game.js began to load, and its parts.
  const { game: GAME, suspends, compiled: compiledGame, script: gameScript } = window.dealwiseLoad;

  // Instantiates the compiled module for one start of the game; the page
  // calls the game's main through WebAssembly.promising where the browser
  // suspends it, so that its waits can.
  function instantiateGame(imports, receive) {
    compiledGame.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => {
      let exports = instance.exports;
      if (suspends) {
        exports = Object.assign({}, exports, { main: WebAssembly.promising(exports.main) });
      }
      receive({ exports });
    }).catch((error) => showNotice('The game could not be loaded: ' + error, false));
    return {};
  }

  // ---- The speaker -------------------------------------------------------
  // Browsers start audio only after the player's first key or click.
  const VOLUME = 0.08;
  // Tones are set this far ahead of the audio clock, so that each step of a
  // sweep lasts as long as the game made it, not what the timers allowed.
  const AUDIO_LEAD_S = 0.03;
  // A gap this long between tone changes starts a new stretch of sound.
  const NEW_BURST_MS = 250;
  // After this long in silence the audio clock is stopped: a running audio
  // context costs the machine even when it plays nothing.
  const SUSPEND_AFTER_MS = 2000;
  const speaker = {
    audio: null,
    freq: 0,
    silenceTimer: null,
    restingInSilence: false, // the clock was stopped for silence, not by the browser
    offset: null, // audio time minus page time, for the current stretch
    lastChangeMs: -Infinity,
    anchored: false, // the last change set the offset afresh
    unlock() {
      if (this.audio) {
        // A context the browser held back until a gesture starts now.
        if (this.audio.ctx.state === 'suspended' && !this.restingInSilence) {
          this.audio.ctx.resume();
        }
        return;
      }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      const ctx = new Context();
      const osc = ctx.createOscillator();
      osc.type = 'square';
      const gain = ctx.createGain();
      gain.gain.value = 0;
      osc.connect(gain).connect(ctx.destination);
      osc.start();
      this.audio = { ctx, osc, gain };
      this.set(this.freq, performance.now());
    },
    // The audio time at which a change the game asked for at page time
    // nowMs sounds: page time moved onto the audio clock, with a lead.
    audioTime(nowMs) {
      const ctx = this.audio.ctx;
      this.anchored = this.offset === null || nowMs - this.lastChangeMs > NEW_BURST_MS ||
          nowMs / 1000 + this.offset < ctx.currentTime;
      if (this.anchored) this.offset = ctx.currentTime + AUDIO_LEAD_S - nowMs / 1000;
      this.lastChangeMs = nowMs;
      return nowMs / 1000 + this.offset;
    },
    set(freq, nowMs) {
      this.freq = freq;
      if (!this.audio) return null;
      const at = this.audioTime(nowMs);
      const { ctx, osc, gain } = this.audio;
      clearTimeout(this.silenceTimer);
      if (freq > 0) {
        // Changes set while the clock stands sound once it runs again.
        if (this.restingInSilence) ctx.resume();
        this.restingInSilence = false;
        osc.frequency.setValueAtTime(freq, at);
        gain.gain.setValueAtTime(VOLUME, at);
      } else {
        gain.gain.setValueAtTime(0, at);
        this.silenceTimer = setTimeout(() => {
          this.restingInSilence = true;
          ctx.suspend();
        }, SUSPEND_AFTER_MS);
      }
      return at;
    },
  };

  // ---- The test hook -----------------------------------------------------
  const test = testHook ? {
    started: false,
    starts: 0,       // games started, "Play again" included
    game: GAME,      // the build the page runs
    exitCode: null,
    state: null,
    stderr: [],
    frames: 0,
    waits: 0,        // the game's waits for an event
    // Every tone change: {freq, ms} on the page clock, {at} on the audio
    // clock, {anchored} when it set the audio clock's offset afresh (the
    // first of a stretch, or one that came after the audio clock had passed
    // its moment), {calledMs} when the game asked for it.
    tones: [],
    downloads: [],   // every offered download's bytes
    get waiting() {
      return host !== null && host.waiter !== null && host.queue.length === 0;
    },
    start(options) {
      if (this.started) throw new Error('the game has started already');
      this.started = true;
      // Letters and mouse as the address gives them, unless the test says.
      const fromAddress = currentOptions();
      startGame({
        letters: options.letters !== undefined ? options.letters : fromAddress.letters,
        mouse: options.mouse !== undefined ? options.mouse : fromAddress.mouse,
        clockCs: options.clockCs,
      });
    },
    // The canvas as RGBA bytes in base64, for comparing with a snapshot.
    canvasBase64() {
      const data = context.getImageData(0, 0, DW.SCREEN_WIDTH, DW.SCREEN_HEIGHT).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },
  } : null;
  if (test) window.dealwiseTest = test;

  // ---- The host: what the game calls -------------------------------------
  function makeHost(clockCs) {
    return {
      queue: [],
      waiter: null,
      waitedBefore: false,
      testClockCs: clockCs,
      endFiles: new Map(),  // what the run left at its end, by name
      openView() {
        canvas.hidden = false;
        return true;
      },
      closeView() {},
      // The picture is read where the game wrote it, in its memory: the
      // canvas's own copy is the only one.
      present(rgba) {
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
        context.putImageData(new ImageData(pixels, DW.SCREEN_WIDTH, DW.SCREEN_HEIGHT), 0, 0);
        if (test) test.frames++;
      },
      nextEvent() {
        return this.queue.length ? this.queue.shift() : null;
      },
      waitForEvent(timeoutMs, wake) {
        if (test) test.waits++;
        // The first wait for the player is the title screen, shown.
        if (!this.waitedBefore) {
          this.waitedBefore = true;
          performance.mark('dealwise-first-wait');
        }
        if (this.queue.length) {
          wake(1);
          return;
        }
        const waiter = { wake, timer: null };
        if (timeoutMs >= 0) waiter.timer = setTimeout(() => this.finishWait(waiter, 0), timeoutMs);
        this.waiter = waiter;
      },
      finishWait(waiter, result) {
        if (this.waiter !== waiter) return;
        this.waiter = null;
        clearTimeout(waiter.timer);
        waiter.wake(result);
      },
      push(kind, fields) {
        this.queue.push({ kind, fields });
        const waiter = this.waiter;
        // The game goes on after the event handler has finished.
        if (waiter) Promise.resolve().then(() => this.finishWait(waiter, 1));
      },
      // atMs: the moment on the page clock the change belongs to.
      tone(freq, atMs) {
        const at = speaker.set(freq, atMs);
        if (test) {
          test.tones.push({ freq, ms: atMs, at, anchored: at !== null && speaker.anchored,
            calledMs: performance.now() });
        }
      },
      offerDownload(bytes) {
        if (test) test.downloads.push(Array.from(bytes));
        const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = 'dealwise-help.txt';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
      },
      endFile(name, bytes) {
        this.endFiles.set(name, bytes);
      },
    };
  }

  // ---- Starting and ending -----------------------------------------------
  function startGame(options) {
    notice.hidden = true;
    const thisHost = makeHost(options.clockCs);
    host = thisHost;
    // What the hook says is about this start: the last game's end is gone.
    if (test) {
      test.starts++;
      test.exitCode = null;
      test.state = null;
    }
    const stderr = [];
    canvas.classList.toggle('own-pointer', options.mouse);
    gameScript.then(() => createDealwise({
      dealwiseHost: thisHost,
      instantiateWasm: instantiateGame,
      preRun: [(module) => {
        module.ENV.DEALWISE_MOUSE = options.mouse ? '1' : '0';
        if (test) module.ENV.DEALWISE_STATE = STATE_FILE;
      }],
      print: (text) => console.log(text),
      printErr: (text) => {
        stderr.push(text);
        if (test) test.stderr.push(text);
        console.warn(text);
      },
    })).then((module) => {
      game = { module, keyBuffer: module._malloc(128) };
      runMain(module, options.letters ? [options.letters] : []).then(
          (code) => gameEnded(thisHost, code, stderr),
          (error) => gameEnded(thisHost, -1, stderr.concat([String(error)])));
    }, (error) => {
      showNotice('The game could not be loaded: ' + error, false);
    });
    canvas.focus();
  }

  // Runs the game's main with its command line; the promise gives the exit
  // status once the game has ended, however many waits that took.
  function runMain(module, params) {
    const args = ['dealwise'].concat(params);
    const argv = module._malloc(4 * (args.length + 1));
    args.forEach((arg, i) => {
      const size = module.lengthBytesUTF8(arg) + 1;
      const text = module._malloc(size);
      module.stringToUTF8(arg, text, size);
      module.HEAP32[(argv >> 2) + i] = text;
    });
    module.HEAP32[(argv >> 2) + args.length] = 0;
    return module.ccall('main', 'number', ['number', 'number'], [args.length, argv],
        { async: true });
  }

  function gameEnded(endedHost, code, stderr) {
    if (test) {
      test.exitCode = code;
      const state = endedHost.endFiles.get(STATE_FILE);
      test.state = state ? new TextDecoder().decode(state) : null;
    }
    speaker.set(0, performance.now());
    game = null;
    host = null;
    if (code === 0) {
      showNotice('The game has ended.', true);
    } else {
      const last = stderr.length ? ': ' + stderr[stderr.length - 1] : '';
      showNotice('The game stopped (exit status ' + code + ')' + last, true);
    }
  }

  function showNotice(text, offerAgain) {
    noticeText.textContent = text;
    document.getElementById('again').hidden = !offerAgain;
    notice.hidden = false;
    if (offerAgain) document.getElementById('again').focus();
  }

  document.getElementById('again').addEventListener('click', () => {
    startGame(currentOptions());
  });

  // ---- Keys --------------------------------------------------------------
  function modifiers(event) {
    return (event.shiftKey ? DW.SHIFT : 0) | (event.ctrlKey ? DW.CTRL : 0) |
        (event.altKey ? DW.ALT : 0) | (event.metaKey ? DW.META : 0) |
        (event.getModifierState && event.getModifierState('AltGraph') ? DW.ALT_GRAPH : 0);
  }

  function classify(keyName, codeName, mods) {
    const m = game.module;
    const key = game.keyBuffer, code = game.keyBuffer + 64;
    m.stringToUTF8(keyName, key, 64);
    m.stringToUTF8(codeName, code, 64);
    return m._dw_classify_key(key, code, mods);
  }

  // A key from the keyboard or the key bar: true when the game (or the
  // page's fullscreen) took it, so the browser must not act on it as well.
  function takeKey(keyName, codeName, mods, repeat) {
    if (!game || !host) return false;
    const result = classify(keyName, codeName, mods);
    if (result === DW.LEAVE_TO_BROWSER) return false;
    speaker.unlock();
    if (result === DW.TOGGLE_FULLSCREEN) {
      if (!repeat) toggleFullscreen();
    } else {
      host.push(DW.KEY, { key: result });
    }
    return true;
  }

  canvas.addEventListener('keydown', (event) => {
    if (takeKey(event.key, event.code, modifiers(event), event.repeat)) event.preventDefault();
  });

  // ---- The key bar -------------------------------------------------------
  // Keys to tap for what a finger cannot otherwise give: each goes the way
  // of the same key from a keyboard. The picture keeps the focus, so that a
  // keyboard still works beside them.
  const keyBar = document.getElementById('keys');
  keyBar.addEventListener('pointerdown', (event) => event.preventDefault());
  keyBar.addEventListener('contextmenu', (event) => event.preventDefault());
  keyBar.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-key]');
    if (!button) return;
    event.preventDefault();
    takeKey(button.dataset.key, button.dataset.code, 0, false);
  });

  // ---- The mouse and the finger ------------------------------------------
  // Pointer events, because they give the point to a fraction of a CSS pixel
  // (mouse events round it) and come alike from a mouse, a pen or a finger.
  // The bits of their buttons (1 left, 2 right, 4 middle) and the driver's.
  const BUTTONS = [[1, DW.LEFT_BUTTON], [2, DW.RIGHT_BUTTON], [4, DW.MIDDLE_BUTTON]];
  let held = 0;

  function mouseFields(event, bit) {
    const r = canvas.getBoundingClientRect();
    const width = DW.SCREEN_WIDTH * POINT_UNITS, height = DW.SCREEN_HEIGHT * POINT_UNITS;
    return {
      x: Math.floor((event.clientX - r.left) / r.width * width),
      y: Math.floor((event.clientY - r.top) / r.height * height),
      view_width: width,
      view_height: height,
      button: bit,
      time_ms: Math.floor(event.timeStamp) | 0,
    };
  }

  // Each button that went down or up since the last event is one press or
  // release, so that a second button pressed while one is held clicks too.
  function buttonsChanged(event, pressesCount) {
    const now = event.buttons & 7;
    for (const [browserBit, driverBit] of BUTTONS) {
      if ((now & browserBit) && !(held & browserBit) && pressesCount) {
        if (host) host.push(DW.MOUSE_PRESS, mouseFields(event, driverBit));
        held |= browserBit;
      } else if (!(now & browserBit) && (held & browserBit)) {
        if (host) host.push(DW.MOUSE_RELEASE, mouseFields(event, driverBit));
        held &= ~browserBit;
      }
    }
  }

  canvas.addEventListener('pointermove', (event) => {
    if (host) host.push(DW.MOUSE_MOVE, mouseFields(event, 0));
    buttonsChanged(event, true);
  });
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    canvas.focus();
    speaker.unlock();
    buttonsChanged(event, true);
  });
  // A button let go outside the picture is let go all the same.
  for (const type of ['pointerup', 'pointercancel', 'pointermove']) {
    window.addEventListener(type, (event) => {
      if (event.target !== canvas) buttonsChanged(event, false);
    });
  }
  canvas.addEventListener('pointerup', (event) => buttonsChanged(event, false));
  canvas.addEventListener('pointercancel', (event) => buttonsChanged(event, false));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // A click beside the picture gives the game the keys again too.
  stage.addEventListener('mousedown', (event) => {
    if (event.target !== stage) return;
    event.preventDefault();  // which would move the focus to the page itself
    canvas.focus();
  });

  // ---- Size and fullscreen -----------------------------------------------
  // The key bar shows on a touch screen, or anywhere when asked for (the
  // settings' Keys, kept in the address as keys=1 or keys=0).
  const coarsePointer = window.matchMedia('(pointer: coarse)');
  function keysWanted() {
    const asked = query.get('keys');
    return asked === null ? coarsePointer.matches : asked === '1';
  }

  // The key bar's keys are never smaller than this, nor the gaps between.
  const KEY_MIN = 48, KEY_GAP = 6;
  // The key bar's layouts: columns across and the rows they need (the wide
  // Enter key fills the last row).
  const KEY_LAYOUTS = [{ columns: 6, rows: 4 }, { columns: 4, rows: 6 }];
  const keyBarSize = (layout) => ({
    w: layout.columns * (KEY_MIN + KEY_GAP) + KEY_GAP,
    h: layout.rows * (KEY_MIN + KEY_GAP) + KEY_GAP,
  });

  function sizeCanvas(width, height) {
    const shownWidth = Math.floor(Math.max(0, Math.min(width, height * 4 / 3)));
    canvas.style.width = shownWidth + 'px';
    canvas.style.height = Math.floor(shownWidth * 3 / 4) + 'px';
    return { w: shownWidth, h: Math.floor(shownWidth * 3 / 4) };
  }

  function fit() {
    const full = document.fullscreenElement === stage;
    const withKeys = keysWanted() && !full;
    const width = window.innerWidth, height = window.innerHeight;
    const upright = height > width;
    document.body.classList.toggle('keys-below', withKeys && upright);
    document.body.classList.toggle('keys-beside', withKeys && !upright);
    keyBar.hidden = !withKeys;
    if (!withKeys) {
      stage.style.width = '';
      const barHeight = full ? 0 : bar.getBoundingClientRect().height;
      const stageHeight = Math.floor(Math.max(0, height - barHeight));
      stage.style.height = stageHeight + 'px';
      sizeCanvas(width, stageHeight);
    } else {
      // The picture as large as it can be beside the folded settings and
      // a key bar whose keys keep their least size.
      const barHeight = bar.getBoundingClientRect().height;
      if (upright) {
        const keys = keyBarSize(KEY_LAYOUTS[0]);
        const shown = sizeCanvas(width, height - barHeight - keys.h);
        keyBar.style.setProperty('--key-columns', KEY_LAYOUTS[0].columns);
        stage.style.width = width + 'px';
        stage.style.height = shown.h + 'px';
      } else {
        // Four keys across while six rows fit under the settings, else six.
        const layout = height - barHeight >= keyBarSize(KEY_LAYOUTS[1]).h ?
          KEY_LAYOUTS[1] : KEY_LAYOUTS[0];
        const shown = sizeCanvas(width - keyBarSize(layout).w, height);
        keyBar.style.setProperty('--key-columns', layout.columns);
        stage.style.width = shown.w + 'px';
        stage.style.height = height + 'px';
      }
    }
    if (host) host.push(DW.VIEW_CHANGED, {});
  }

  // Fullscreen takes the picture alone, or the whole page with its key bar.
  function toggleFullscreen() {
    const target = keysWanted() ? document.documentElement : stage;
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (target.requestFullscreen) {
      target.requestFullscreen().catch(() => {});
    }
    canvas.focus();
  }

  window.addEventListener('resize', fit);
  coarsePointer.addEventListener('change', fit);
  document.addEventListener('fullscreenchange', () => {
    fit();
    canvas.focus();
  });
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);

  // The folded settings open and close with their button.
  const menu = document.getElementById('menu');
  const controls = document.getElementById('controls');
  function openSettings(open) {
    controls.classList.toggle('open', open);
    menu.setAttribute('aria-expanded', String(open));
  }
  menu.addEventListener('click', () => openSettings(!controls.classList.contains('open')));
  // A tap anywhere else folds them again.
  document.addEventListener('pointerdown', (event) => {
    if (!controls.contains(event.target) && !menu.contains(event.target)) openSettings(false);
  });

  // ---- Settings ----------------------------------------------------------
  // The form shows the letters of this start; sending it starts again with
  // the letters ticked, keeping any other letters the address carried.
  function currentOptions() {
    return { letters: startLetters(), mouse: query.get('mouse') !== '0' };
  }

  // The game reads the first two letters only, so the form shows those and
  // lets no more than two be ticked.
  const LETTERS = ['s', 't', 'g', 'c'];
  function limitLetters() {
    const ticked = LETTERS.filter((letter) => settings.elements[letter].checked).length;
    for (const letter of LETTERS) {
      const box = settings.elements[letter];
      box.disabled = !box.checked && ticked >= 2;
    }
  }

  function showSettings() {
    const counted = startLetters().slice(0, 2).toLowerCase();
    for (const letter of LETTERS) settings.elements[letter].checked = counted.includes(letter);
    settings.elements.mouse.checked = query.get('mouse') !== '0';
    settings.elements.keys.checked = keysWanted();
    limitLetters();
  }

  settings.addEventListener('change', limitLetters);

  // The key bar comes and goes at once; the address keeps the choice where
  // it differs from what the pointer would give.
  function keysAsked() {
    const ticked = settings.elements.keys.checked;
    return ticked === coarsePointer.matches ? null : (ticked ? '1' : '0');
  }
  settings.elements.keys.addEventListener('change', () => {
    const asked = keysAsked();
    if (asked === null) query.delete('keys');
    else query.set('keys', asked);
    const search = query.toString();
    history.replaceState(null, '', search ? '?' + search : location.pathname);
    fit();
  });

  settings.addEventListener('submit', (event) => {
    event.preventDefault();
    // The ticked letters first, so that the game reads them; any other
    // letters the address carried come after.
    const others = startLetters().replace(/[stgcSTGC]/g, '');
    const letters = LETTERS.filter((letter) => settings.elements[letter].checked).join('') + others;
    const next = new URLSearchParams();
    if (letters) next.set('letters', letters);
    if (!settings.elements.mouse.checked) next.set('mouse', '0');
    if (keysAsked() !== null) next.set('keys', keysAsked());
    const search = next.toString();
    location.search = search ? '?' + search : '';
  });

  // ---- Without the network ----------------------------------------------
  // The service worker keeps the page's files, so that after one visit the
  // page opens without the network. Browsers give one only to a page served
  // over https: or from this machine (localhost). Each visit asks at once
  // whether a new build is up, which then replaces the kept files.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      // The worker keeps the page's files and the game's build it runs.
      navigator.serviceWorker.register('service-worker.js?game=' + GAME)
          .then((registration) => registration.update())
          .catch((error) => {
            if (navigator.onLine) console.warn('The page cannot be kept for play offline: ' + error);
          });
    });
  }

  showSettings();
  fit();
  if (!test) startGame(currentOptions());
})();
