// A framebuffer's completeness query waits for the GPU process to finish all queued work, and
// SDL asks it on every switch to a render target (each new picture in the sprite atlas). The
// answer only changes when the attachment changes or the attached texture is respecified or
// deleted, so a framebuffer found complete is answered from memory until one of those happens.
(function () {
  [window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(function (ctx) {
    if (!ctx) return;
    var p = ctx.prototype;
    var orig = {};
    ['activeTexture', 'bindTexture', 'deleteTexture', 'bindFramebuffer',
     'framebufferTexture2D', 'framebufferRenderbuffer', 'checkFramebufferStatus'].forEach(function (n) { orig[n] = p[n]; });
    var bound = function (gl, target) {
      var face = target >= gl.TEXTURE_CUBE_MAP_POSITIVE_X && target <= gl.TEXTURE_CUBE_MAP_NEGATIVE_Z;
      return (gl.bsBinds || {})[(gl.bsUnit || gl.TEXTURE0) + ':' + (face ? gl.TEXTURE_CUBE_MAP : target)];
    };
    var touch = function (tex) { if (tex) tex.bsGen = (tex.bsGen || 0) + 1; };
    p.activeTexture = function (unit) { this.bsUnit = unit; return orig.activeTexture.apply(this, arguments); };
    p.bindTexture = function (target, tex) {
      (this.bsBinds = this.bsBinds || {})[(this.bsUnit || this.TEXTURE0) + ':' + target] = tex;
      return orig.bindTexture.apply(this, arguments);
    };
    ['texImage2D', 'texStorage2D', 'copyTexImage2D', 'compressedTexImage2D'].forEach(function (n) {
      var f = p[n];
      if (f) p[n] = function (target) { touch(bound(this, target)); return f.apply(this, arguments); };
    });
    p.deleteTexture = function (tex) { touch(tex); return orig.deleteTexture.apply(this, arguments); };
    p.bindFramebuffer = function (target, fb) { this.bsFb = fb; return orig.bindFramebuffer.apply(this, arguments); };
    p.framebufferTexture2D = function (target, attachment, textarget, texture, level) {
      var fb = this.bsFb, key = [attachment, textarget, level].join();
      if (fb && (fb.bsTexture !== texture || fb.bsKey !== key)) { fb.bsTexture = texture; fb.bsKey = key; fb.bsCompleteGen = undefined; }
      return orig.framebufferTexture2D.apply(this, arguments);
    };
    p.framebufferRenderbuffer = function () {
      if (this.bsFb) this.bsFb.bsCompleteGen = undefined;
      return orig.framebufferRenderbuffer.apply(this, arguments);
    };
    p.checkFramebufferStatus = function (target) {
      var fb = this.bsFb, tex = fb && fb.bsTexture;
      if (tex && fb.bsCompleteGen === (tex.bsGen || 0)) return this.FRAMEBUFFER_COMPLETE;
      var status = orig.checkFramebufferStatus.apply(this, arguments);
      if (tex) fb.bsCompleteGen = status === this.FRAMEBUFFER_COMPLETE ? (tex.bsGen || 0) : undefined;
      return status;
    };
  });
})();
