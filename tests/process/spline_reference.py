# Reference values for the clamped cubic spline (zero end slopes): the
# second derivatives from an exact rational solve of the full linear system
# (Gaussian elimination in fractions), and the midpoint values from the
# power form of each piece.
import struct
from fractions import Fraction as F

def f32(v):
    return F(struct.unpack('<f', struct.pack('<f', v))[0])

def moments(x, y, yp1=F(0), ypn=F(0)):
    n = len(x)
    h = [x[i + 1] - x[i] for i in range(n - 1)]
    A = [[F(0)] * n for _ in range(n)]
    r = [F(0)] * n
    A[0][0], A[0][1] = 2 * h[0], h[0]
    r[0] = 6 * ((y[1] - y[0]) / h[0] - yp1)
    for i in range(1, n - 1):
        A[i][i - 1], A[i][i], A[i][i + 1] = h[i - 1], 2 * (h[i - 1] + h[i]), h[i]
        r[i] = 6 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1])
    A[n - 1][n - 2], A[n - 1][n - 1] = h[n - 2], 2 * h[n - 2]
    r[n - 1] = 6 * (ypn - (y[n - 1] - y[n - 2]) / h[n - 2])
    for c in range(n):
        piv = next(k for k in range(c, n) if A[k][c] != 0)
        A[c], A[piv] = A[piv], A[c]
        r[c], r[piv] = r[piv], r[c]
        for k in range(n):
            if k != c and A[k][c] != 0:
                f = A[k][c] / A[c][c]
                A[k] = [a - f * b for a, b in zip(A[k], A[c])]
                r[k] -= f * r[c]
    return [r[i] / A[i][i] for i in range(n)]

def value(x, y, M, t):
    n = len(x)
    i = 0 if t < x[0] else min(max(k for k in range(n - 1) if x[k] <= t), n - 2)
    h = x[i + 1] - x[i]
    b = (y[i + 1] - y[i]) / h - h * (2 * M[i] + M[i + 1]) / 6
    d = t - x[i]
    return y[i] + b * d + M[i] / 2 * d * d + (M[i + 1] - M[i]) / (6 * h) * d ** 3

cases = {
    'hump': ([0, 1, 2], [0, 1, 0]),
    'ramp': ([0, 1, 3], [0, 10, 30]),
    'two': ([0, 2], [0, 2]),
    'uneven': ([0, 0.7, 1.5, 2.0, 3.6, 4.1], [1.0, -2.0, 0.5, 3.0, 2.5, -1.0]),
}
for name, (xs, ys) in cases.items():
    x = [f32(v) for v in xs]
    y = [f32(v) for v in ys]
    M = moments(x, y)
    print(name, 'y2:', ', '.join('%.9g' % float(m) for m in M))
    mids = [f32(float(f32(float(x[i]) / 2)) + float(f32(float(x[i + 1]) / 2))) for i in range(len(x) - 1)]
    print(name, 'mid:', ', '.join('{%.9g, %.9g}' % (float(t), float(value(x, y, M, t))) for t in mids))
    for t in (f32(-0.5), f32(float(x[-1]) + 0.5)):
        print(name, 'outside:', '{%.9g, %.9g}' % (float(t), float(value(x, y, M, t))))
