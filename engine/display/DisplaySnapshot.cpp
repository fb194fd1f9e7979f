/*
 * Flattens a button's label to a single line in one pass over its characters.
 */
#include "engine/display/DisplaySnapshot.h"

namespace engine {

std::string DisplayButton::Caption() const {
    std::string caption;
    bool blank = false;
    for (char c : label) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A blank is only noted here and written before the next visible character, so none
            // leads or trails.
            blank = !caption.empty();
            continue;
        }
        if (blank) caption += ' ';
        blank = false;
        caption += c;
    }
    return caption;
}

}  // namespace engine
