// The table's picture as the web page shows it.
#pragma once

#include "site/render/table_view.h"
#include "site/web/frame_geometry.h"

#include <QByteArray>

namespace site {

// The screen as a lossless PNG of kFrameSize, the table origin at kFrameTableOrigin.
QByteArray FramePng(const TableView& view);

}  // namespace site
