// The notes the form's zone, daylight, latitude and longitude boxes show beside a value that
// the chart reads otherwise than it looks, or that lies outside what the quantity can be. A note
// only tells: the chart still reads the text by the form's number rules.
#pragma once

#include <string>
#include <string_view>

namespace form {

enum class Quantity { Zone, Daylight, Latitude, Longitude };

// Empty when the whole text is one number within range. Otherwise "not a number" (the text
// does not start with one), "beyond ±90°" and the like (outside the range, infinite included),
// or "read as 5.5" (a number followed by other text, which the chart leaves out).
std::string valueNote(Quantity quantity, std::string_view text);

}  // namespace form
