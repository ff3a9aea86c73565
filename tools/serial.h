// Counters of the batch rename: texts such as 1, 09, a, Z or 2a that step
// forward like an odometer, each position within its own class (digits,
// upper-case or lower-case ASCII letters). Pure text functions: no state,
// no files, safe on any thread.
#pragma once

#include <QString>

namespace Serial {

// True when `text` is not empty and holds only ASCII digits and letters.
bool isToken(const QString& text);

// The following counter: 09 gives 10, z gives aa, 2z gives 3a. A text that
// is empty or holds anything outside the alphabet comes back unchanged.
QString next(const QString& text);

// `next` applied `count` times; unchanged for a count of 0 or below.
QString advance(const QString& text, int count);

// A text of digits only (the empty text included) right-justified with "0"
// to at least `width`; any other text unchanged. Never shortens.
QString padded(const QString& text, int width);

// The counter that ends `name` (a run of alphabet characters holding a
// digit, or a single letter with something before it), or an empty text.
// When one is found and `position` is not null, it receives the index of
// the counter's first character.
QString trailingToken(const QString& name, int* position = nullptr);

} // namespace Serial
