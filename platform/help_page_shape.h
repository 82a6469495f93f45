// What a help page holds, looked at before Qt lays it out: Qt's layout of nested tables takes
// time that grows about fourfold with every two levels (a page of 20 nested tables, 1.7 KB,
// kept it busy for minutes), so a page past the limits below is refused, not shown.
#pragma once

#include <QString>

// Far beyond the real help, which has no tables and about 200 tags: six levels lay out in
// milliseconds, and so do this many tags nested as deeply as they can be.
inline constexpr int kMaxHelpTableNesting = 6;
inline constexpr int kMaxHelpTags = 5000;

struct THelpPageShape {
  int tags = 0;             // start and end tags of elements
  int tableNesting = 0;     // the deepest table within tables
  bool hasContent = false;  // text or a picture in the body, not only in the title
};

THelpPageShape ShapeOfHelpPage(const QString &html);

// Why the viewer will not show a page of this shape, in one sentence; empty when it will.
QString WhyHelpPageIsRefused(const THelpPageShape &shape);
