// The site's boxes and whole-screen states drawn over (or instead of) the table.
#pragma once

#include "site/render/canvas.h"
#include "site/render/table_view.h"

namespace site {

// Draws view.box on a canvas in capture coordinates; nothing for BoxKind::kNone.
void DrawBox(Canvas& capture, const TableView& view);

}  // namespace site
