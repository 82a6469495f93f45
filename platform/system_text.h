// Where a system's own way of drawing text would change the layout, the program draws it as it
// does on Debian. Both calls do nothing on Linux.
#pragma once

// Before the application object exists: the text engine. On Windows, FreeType, as on Linux:
// GDI snaps each letter to whole pixels and the small faces of the layout come out unevenly
// spaced, the zeros of "100%" running together. A platform given in QT_QPA_PLATFORM stays.
void ChooseTextEngine();

// Once the application object exists, before the first font is made: on Windows, the Liberation
// faces carried in the `fonts` folder beside the program, since Windows and Wine have fonts
// named as the layout's that are bitmaps, and other widths.
void UseCarriedFonts();
