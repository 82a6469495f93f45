// The program's pictures, all drawn by code.
#pragma once

#include <QIcon>

// The window icon: a red Om sign inside a red ring on white.
QIcon OmIcon();
// OK: a green tick; a grey outline tick when disabled.
QIcon TickGlyph();
// "Ignore" kind of button: a walking green figure.
QIcon WalkingFigureGlyph();
// Help: a blue question mark.
QIcon QuestionMarkGlyph();
// Close kind of button: an open door.
QIcon OpenDoorGlyph();
