/*
 * Prints a message with '?' for each control byte below the space; UTF-8 passes unchanged.
 */
#include <Host/Failure.h>

#include <algorithm>
#include <iostream>

namespace Host {

void report(std::string message) {
    std::ranges::replace_if(
        message, [](unsigned char byte) { return byte < ' '; }, '?');
    std::cerr << "quillary: " << message << '\n';
}

} // namespace Host
