"""How values are spelled in a data file: integers in plain decimal, reals
with at most 8 significant digits in fixed notation for decimal exponents
-3 to 8 and in scientific notation otherwise ("1E-5", "1.2345679E8")."""

import math


def integer_text(value):
    return str(int(value))


def real_text(value):
    value = float(value)
    if math.isnan(value) or math.isinf(value):
        raise ValueError(f"{value} cannot be written to a data file")
    if value == 0:
        return "0"
    mantissa, exponent = f"{value:.7e}".split("e")
    negative = mantissa.startswith("-")
    digits = mantissa.lstrip("-").replace(".", "").rstrip("0") or "0"
    exponent = int(exponent)  # of d.ddd x 10^exponent
    sign = "-" if negative else ""
    if -4 <= exponent < 8:
        whole = exponent + 1  # digits before the point
        if whole <= 0:
            return f"{sign}0.{'0' * -whole}{digits}"
        fraction = digits[whole:]
        return sign + digits[:whole].ljust(whole, "0") + (f".{fraction}" if fraction else "")
    fraction = digits[1:]
    return f"{sign}{digits[0]}{'.' + fraction if fraction else ''}E{exponent}"
