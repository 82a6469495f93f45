/*
 * Measures contrast from the relative luminance of two colours and, where it falls short, searches
 * for a mix with black or white that reaches the wanted ratio. WithContrast judges each trial
 * after Mixed has rounded it to whole channel values, so the colour tested is the colour returned.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor &colour) {
  const auto linear = [](float channel) {
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so the order of arguments does not matter; white and black
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mixed(const QColor &from, const QColor &to, double share) {
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  const auto mix = [share](int start, int end) {
    return static_cast<int>(std::lround(start + (end - start) * share));
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor WithContrast(const QColor &colour, const QColor &behind, double ratio) {
  if (ContrastRatio(colour, behind) >= ratio) {
    return colour;
  }
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  const QColor toward = ContrastRatio(black, behind) > ContrastRatio(white, behind) ? black : white;
  // The least share of `toward` that reaches the ratio: contrast grows with the share.
  int low = 0;
  // Shares are counted in 256ths. 256 itself is never tried: if no smaller share passes, low ends
  // there and the result is plain black or white, even when that misses the ratio.
  int high = 256;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (ContrastRatio(Mixed(colour, toward, middle / 256.0), behind) >= ratio) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return Mixed(colour, toward, low / 256.0);
}
