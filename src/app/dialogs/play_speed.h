// The options dialog's play-speed slider: ten positions, each one "PlaySpeedMin" milliseconds.
#pragma once

#include <string>

namespace app {

inline constexpr int kPlaySpeedSliderFirst = 1;
inline constexpr int kPlaySpeedSliderLast = 10;
inline constexpr int kDefaultPlaySpeedMin = 500;

// "PlaySpeedMin" as the slider can use it: a value below 1 (a 0 or a text in the file) gives
// the default, and the value is held low enough that ten steps of it fit an int.
int UsablePlaySpeedMin(int playSpeedMinMs);

// The position that `playSpeedMs` stands for: playSpeedMs / playSpeedMinMs, truncated toward
// zero. It may lie outside the slider's range; the caption shows it as it is.
int PlaySpeedPosition(int playSpeedMs, int playSpeedMinMs);

// The slider's position for a computed one: held within 1 to 10.
int ClampToSlider(int position);

// The play speed an accepted dialog stores: sliderPosition x playSpeedMinMs.
int PlaySpeedFromSlider(int sliderPosition, int playSpeedMinMs);

// The caption of the "Play Speed" group box: "Play Speed      %d".
std::string PlaySpeedCaption(int position);

}  // namespace app
