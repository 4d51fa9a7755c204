// The main window's 101 x 29 picture buttons with their captions painted in.
#pragma once

#include <string_view>

#include "platform/image.h"

namespace art {

constexpr int kFaceWidth = 101;
constexpr int kFaceHeight = 29;

enum class FaceState { Normal, Hover, Down, Disabled };

// An orange picture button in one of its four states; an empty caption gives the blank that the
// skin shows behind each button.
platform::Image ButtonFace(std::string_view caption, FaceState state);

}  // namespace art
