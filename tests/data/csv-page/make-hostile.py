#!/usr/bin/env python3
# Writes the hostile local CSV files of the page tests into the folder given (default: here):
#   hostile.csv        8-bit (Windows-1252) lines with quotes, backslashes, "<", every byte
#                      80 to 9F, no-break spaces, stray CRs, CR-only line ends, blank and
#                      white-space lines, too few and too many fields, and a zero byte that
#                      ends the text
#   hostile-utf16.csv  UTF-16 little-endian with its mark: the same kinds of lines and the
#                      characters only UTF-16 can hold (line and paragraph separators, the
#                      ideographic space, a character outside the BMP, a lone surrogate)
import os
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

lines8 = [
    b"It's a \"quoted\" title;2024-03-01;7:30 PM;;9:00 PM;#FF0000;https://example.com/a?b=1&c='2';Back\\slash \\' and \\\\ end",
    b"</script><script>alert(1)</script>;2024-03-02;10:00;;;;javascript:alert(1);<!-- not a comment -->",
    b"  \xa0 Padded with blanks and no-break spaces \xa0  ;2024-03-03;09:15;;10:15;;;\xa0inner\xa0",
    b"C1 bytes " + bytes(range(0x80, 0xA0)) + b";2024-03-04;11:00;;;;;" + bytes(range(0x9F, 0x7F, -1)),
    b"Stray\rCR inside\r;2024-03-05;\r12:00;;\r;;;desc\rription",
    b"CR-only ends\rglue lines\rtogether;2024-03-06;13:00",
    b"",
    b"   \t  ",
    b"\r",
    b"Few fields;2024-03-07",
    b"Many;2024-03-08;14:00;x;15:00;#00FF00;u;d;extra;fields;;;",
    b";;;;;;;",
    b"Latin letters caf\xe9 na\xefve \xc0\xff\xfe;2024-03-09;16:00;;;;;\xe9",
    b"Tab\tinside;2024-03-10;\t17:00\t;;;;;trailing tab\t",
    b"Last line before the zero byte;2024-03-11;18:00",
]
data8 = b"\r\n".join(lines8) + b"\r\nNot read;after\x00the zero;byte\r\nnor this;line\n"
with open(os.path.join(folder, "hostile.csv"), "wb") as f:
    f.write(data8)

lines16 = [
    "It's a \"quoted\" title;2024-03-01;7:30 PM;;9:00 PM;#FF0000;https://example.com/a?b=1&c='2';Back\\slash \\' end",
    "</script>;2024-03-02;10:00;;;;javascript:alert(1);<!-- x -->",
    "\u3000 \u00a0Ideographic and no-break spaces\u00a0 \u2028;2024-03-03;09:15;;;;;",
    "Separators \u2028 line \u2029 paragraph;2024-03-04;11:00;;;;;\u2028\u2029",
    "Stray\rCR;2024-03-05;12:00;;;;;desc\rription",
    "",
    "Outside the BMP \U0001F600 and C1 \u0085\u0090;2024-03-06;13:00",
    "\u20ac euro;2024-03-07;14:00;;;;;\u2019",
]
text16 = "\r\n".join(lines16) + "\r\nlast line without an end"
raw = b"\xff\xfe" + text16.encode("utf-16-le", "surrogatepass")
raw += "; lone surrogate \ud800 here".encode("utf-16-le", "surrogatepass") + b"!"  # an odd last byte
with open(os.path.join(folder, "hostile-utf16.csv"), "wb") as f:
    f.write(raw)
