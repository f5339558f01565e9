// JavaScript that the app's C++ calls, linked with --js-library. SDL2's Web Audio code calls
// autoResumeAudioContext and dynCall from its inline JavaScript, which the linker does not see:
// this function, which the platform calls once, asks for them.
mergeInto(LibraryManager.library, {
  mochi_web_keep_sdl_audio__deps: ['$autoResumeAudioContext', '$dynCall'],
  mochi_web_keep_sdl_audio: function() {},
});
