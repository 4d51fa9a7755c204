// Text of the Windows Western code page (1252), as the ticker file holds it, turned into Unicode.
#pragma once

#include <QString>

#include <string_view>

// One character per byte: 0x80 to 0x9F by the code page's table (its five unassigned bytes as
// the control characters of the same value), every other byte as the Latin-1 character.
QString DecodeWindows1252(std::string_view bytes);
