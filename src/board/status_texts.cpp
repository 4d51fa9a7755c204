/*
 * Copies string resources into strings the caller owns, and lower-cases text independently of the
 * locale.
 */
#include "board/status_texts.h"

#include "platform/resources.h"

#include <algorithm>

namespace board {

std::string LoadText(int stringId) { return std::string(platform::LoadStringResource(stringId)); }

std::string LowerCased(std::string text)
{
    // Bytes outside A to Z, accented letters included, pass unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace board
