#pragma once

namespace ui {

// The one conversion of the sizes the system documents in twips (1440 to the inch): 15 twips to a pixel at
// 96 dots per inch, scaled by the primary screen's logical dots per inch. Rounded to the nearest pixel.
//
//     resize(ui::Twips(9255), ui::Twips(7065));
int Twips(int twips);

// The other way: a size in pixels as twips, for what the system stores or reports in twips.
int ToTwips(int pixels);

} // namespace ui
