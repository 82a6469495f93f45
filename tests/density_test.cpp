// Runs with QT_SCALE_FACTOR set by CTest: the window scales as a whole.
#include <QGuiApplication>
#include <QScreen>

#include "window_fixture.h"

namespace {

// An unset or non-numeric variable leaves ok false, so the tests then expect one device pixel per
// layout unit.
qreal ExpectedScale() {
  bool ok = false;
  const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? factor : 1.0;
}

TEST_F(WindowTest, WindowIsDrawnAtTheScreensDensity) {
  const qreal scale = ExpectedScale();
  EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), scale);
  // grab() returns device pixels: at a factor of 1.5 the 592x338 form must give 888x507.
  const QPixmap frame = form->grab();
  EXPECT_EQ(frame.size(), (QSizeF(592, 338) * scale).toSize());
}

TEST_F(WindowTest, PicturesAreDrawnAtFullResolution) {
  const qreal scale = ExpectedScale();
  for (QPushButton *button : {form->BitBtn2, form->BitBtn1, form->BitBtn4, form->BitBtn3}) {
    // QIcon does not enlarge a bitmap beyond its stored size, so a picture lacking enough pixels
    // for this scale comes back smaller and fails the size check.
    const QPixmap picture = button->icon().pixmap(button->iconSize(), scale);
    EXPECT_EQ(picture.size(), (QSizeF(button->iconSize()) * scale).toSize())
        << button->objectName().toStdString();
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale);
  }
  const QPixmap icon = form->windowIcon().pixmap(QSize(32, 32), scale);
  EXPECT_EQ(icon.size(), (QSizeF(32, 32) * scale).toSize());
}

}  // namespace
