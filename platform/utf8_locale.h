// The character set the window system is handed text in. Xlib converts the window's title
// for the legacy WM_NAME property through the C library's locale; in the plain "C" locale of
// a bare container or a service it would pass the UTF-8 bytes on as Latin-1, and window
// managers that read WM_NAME would show garbage.
#pragma once

// Keeps the caller's locale but for its character set, which becomes UTF-8 where it is not:
// LC_CTYPE "xx_YY" or "C" becomes "xx_YY.UTF-8", else "C.UTF-8". Returns whether the
// character set is UTF-8 afterwards. Call it once the application object exists, since that
// sets the locale from the environment.
bool UseUtf8CharacterSet();

// For use before the application object exists: sets the locale from the environment with
// UseUtf8CharacterSet(), and writes the character set it chose back into the environment.
// Qt sets the locale from the environment again when the application object is made, and
// newer Qt warns on standard error when it has to switch the character set itself. Every
// other category keeps the caller's choice. Returns whether the character set is UTF-8.
bool UseUtf8LocaleFromEnvironment();
