#!/usr/bin/env python3
"""Measures a recording of the sink's monitor (raw 16-bit mono at 44.1 kHz):
where the sound starts and ends, its frequency from the zero crossings, its
RMS, and whether the rest after it is silent. Prints one JSON line."""
import json
import math
import struct
import sys

RATE = 44100
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
threshold = 1000
loud = [i for i, v in enumerate(samples) if abs(v) > threshold]
if not loud:
    print(json.dumps({"sound": False}))
    sys.exit(0)
first, last = loud[0], loud[-1]
part = samples[first : last + 1]
mean = sum(part) / len(part)
crossings = sum(1 for a, b in zip(part, part[1:]) if (a - mean) < 0 <= (b - mean))
duration = (last - first + 1) / RATE
after = samples[last + 1 :]
print(json.dumps({
    "sound": True,
    "start": first / RATE,
    "duration": duration,
    "frequency": crossings / duration,
    "rms": math.sqrt(sum((v - mean) ** 2 for v in part) / len(part)),
    "after": len(after) / RATE,
    "after_peak": max((abs(v) for v in after), default=0),
}))
