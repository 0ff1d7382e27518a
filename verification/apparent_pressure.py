"""The apparent-pressure trapezoid of anchored walls by hand.

Above the excavation level (depth H) the earth pressure is replaced by a
trapezoid that carries 1.3 times its force F: it rises from zero at the top
to its plateau p over a = 2/3 of the depth of the first tieback row, and falls
back to zero at H over c = 2/3 of the height between the last row and H (with
one row the plateau lasts H/3). Its area p (a/2 + b + c/2) = p (H - (a + c)/2)
is 1.3 F. Water pressure is no part of it and acts on top of it.
"""


class Trapezoid:
    def __init__(self, height, rows, force):
        self.height = height
        self.a = 2.0 * rows[0] / 3.0
        self.c = 2.0 * (height - rows[-1]) / 3.0
        self.b = height / 3.0 if len(rows) == 1 else height - self.a - self.c
        self.carried = 1.3 * force
        self.plateau = self.carried / (height - (self.a + self.c) / 2.0)

    def pressure(self, z):
        if z < self.a:
            return self.plateau * z / self.a
        if z <= self.a + self.b:
            return self.plateau
        return self.plateau * (self.height - z) / self.c
