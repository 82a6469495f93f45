// Colours that stand out enough from what is drawn behind them, whatever palette the desktop
// gives: the WCAG 2 measure of contrast, and a colour moved just far enough to reach it.
#pragma once

#include <QColor>

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor &a, const QColor &b);

// `from` moved `share` (0 to 1) of the way to `to`.
QColor Mixed(const QColor &from, const QColor &to, double share);

// `colour` where it already has `ratio` against `behind`; otherwise `colour` mixed with black or
// white, whichever stands out more from `behind`, no further than it takes to reach `ratio`.
QColor WithContrast(const QColor &colour, const QColor &behind, double ratio);
