// The 140 named colours of the colour picker's palette, in grid order.
#pragma once

#include <cstdint>

// One palette entry: a 0x00BBGGRR colour and its name (the cell's tooltip).
struct NAMED_COLOR {
    uint32_t crColor;
    const char16_t* pszName;
};

constexpr int NAMED_COLOR_COUNT = 140;

// Entry i sits in row i / 14, column i % 14; column 0 runs from black to white.
// "Fuchsia" and "Aqua" use 254 where "Magenta" and "Cyan" use 255, so that
// every colour of the table is distinct and finds its own cell.
extern const NAMED_COLOR s_namedColors[NAMED_COLOR_COUNT];

// The first index whose colour equals cr exactly; -2 (the more box) when none does.
int LocateNamedColor(uint32_t cr);
