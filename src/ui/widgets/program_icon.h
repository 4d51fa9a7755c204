// The program's icons: res/icons/<id>.bmp, compiled in, each with its top-left colour transparent.
#pragma once

#include "platform/resource_table.h"

#include <QIcon>

// The compiled-in icon files (written at build time).
const platform::ResourceTable& CompiledProgramIcons();

namespace ui {

// The icon of that id; a null QIcon when the program has none.
QIcon LoadProgramIcon(int id);

}  // namespace ui
