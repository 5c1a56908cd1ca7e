// The game's side of the page: each call the web backend makes goes to the
// host object the page hands to the module (Module.dealwiseHost). DW holds
// the constants of browser_bridge.h, which the build writes ahead of this.
// The two waits are the build's own: waits_jspi.js or waits_asyncify.js.
mergeInto(LibraryManager.library, {
  dw_open_view: function () {
    return Module.dealwiseHost.openView() ? 1 : 0;
  },
  dw_close_view: function () {
    Module.dealwiseHost.closeView();
  },
  dw_present: function (rgba) {
    Module.dealwiseHost.present(
        HEAPU8.subarray(rgba, rgba + DW.SCREEN_WIDTH * DW.SCREEN_HEIGHT * 4));
  },
  dw_next_event: function (out) {
    var e = Module.dealwiseHost.nextEvent();
    if (!e) return DW.NO_EVENT;
    var fields = e.fields || {};
    for (var name in DW.EVENT_FIELDS) {
      HEAP32[(out + DW.EVENT_FIELDS[name]) >> 2] = fields[name] | 0;
    }
    return e.kind;
  },
  dw_tone: function (freq_hz, at_ms) {
    Module.dealwiseHost.tone(freq_hz, at_ms);
  },
  dw_offer_download: function (bytes, length) {
    Module.dealwiseHost.offerDownload(HEAPU8.slice(bytes, bytes + length));
  },
  dw_end_file: function (name, bytes, length) {
    Module.dealwiseHost.endFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
  },
  dw_local_clock_ms: function () {
    var d = new Date();
    return d.getTime() - d.getTimezoneOffset() * 60000;
  },
  dw_now_ms: function () {
    return performance.now();
  },
  dw_test_clock_cs: function () {
    var cs = Module.dealwiseHost.testClockCs;
    return typeof cs === 'number' ? cs : -1;
  },
});
