"""EBU R128 loudness of a stereo array through libebur128 (Debian's libebur128-1)."""

import ctypes
import ctypes.util

import numpy as np

_MODE_I = 1 << 0 | 1 << 1 | 1 << 2  # momentary, short-term, integrated
_MODE_LRA = (1 << 3) | (1 << 1)
_MODE_TRUE_PEAK = (1 << 5) | (1 << 4) | 1 << 0


def _library():
    name = ctypes.util.find_library("ebur128") or "libebur128.so.1"
    lib = ctypes.CDLL(name)
    lib.ebur128_init.restype = ctypes.c_void_p
    lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.ebur128_add_frames_double.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double), ctypes.c_size_t]
    lib.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
    lib.ebur128_loudness_range.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
    lib.ebur128_true_peak.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double)]
    lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return lib


def measure(x, rate):
    """(integrated LUFS, loudness range LU, true peak dBTP) of x, a (2, n) array in -1 … 1."""
    lib = _library()
    state = ctypes.c_void_p(lib.ebur128_init(2, rate, _MODE_I | _MODE_LRA | _MODE_TRUE_PEAK))
    frames = np.ascontiguousarray(np.asarray(x, dtype=np.float64).T)
    lib.ebur128_add_frames_double(state, frames.ctypes.data_as(ctypes.POINTER(ctypes.c_double)), frames.shape[0])
    lufs, lra, p0, p1 = ctypes.c_double(), ctypes.c_double(), ctypes.c_double(), ctypes.c_double()
    lib.ebur128_loudness_global(state, ctypes.byref(lufs))
    lib.ebur128_loudness_range(state, ctypes.byref(lra))
    lib.ebur128_true_peak(state, 0, ctypes.byref(p0))
    lib.ebur128_true_peak(state, 1, ctypes.byref(p1))
    lib.ebur128_destroy(ctypes.byref(state))
    peak = max(p0.value, p1.value)
    return lufs.value, lra.value, 20 * np.log10(max(peak, 1e-12))
