// Pictures of the control set to look at, not tests: the demo window, active
// and inactive, over a plain desktop, and every look of the dialog controls
// on one window. Each function saves PNG files into the folder given as the
// first argument (scripts/shots builds this program and runs it on a real X
// server, where the pictures are taken from the screen itself).
//
//   xp_shots <folder> [function...]
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "ControlsDemo.h"
#include "DemoWindow.h"
#include "MouseDriver.h"
#include "ShotsMain.h"
#include "XpCanvas.h"

using namespace halvorn::xp;
using namespace halvorn::xp::test;

namespace {

QString g_folder;  // where the pictures go

bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// What the screen shows of `area`, once `window` has come to the front.
QImage ScreenOf(QWidget& window, const QRect& area, int settleMs) {
  window.raise();
  window.activateWindow();
  QTest::qWait(settleMs);
  return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The window over a plain desktop, its corners cut where its shape leaves
// them out.
bool SaveOnDesktop(QWidget& demo, const QString& name) {
  QWidget desktop(nullptr, Qt::FramelessWindowHint);
  desktop.setAttribute(Qt::WA_ShowWithoutActivating);
  desktop.setStyleSheet(QStringLiteral("background: rgb(58, 110, 165)"));
  desktop.setGeometry(demo.geometry().adjusted(-24, -24, 24, 24));
  desktop.show();
  QImage image;
  if (OnX()) {
    image = ScreenOf(demo, desktop.geometry(), 500);
  } else {
    image = QImage(desktop.size(), QImage::Format_RGB32);
    image.fill(QColor(58, 110, 165));
    QPainter p(&image);
    p.setClipRegion(demo.mask().translated(24, 24));
    p.drawPixmap(24, 24, demo.grab());
  }
  return image.save(QDir(g_folder).filePath(name));
}

}  // namespace

class Shots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(QDir().mkpath(g_folder)); }

  void demoWindow() {
    DemoWindow demo;
    demo.move(200, 150);
    demo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&demo));
    QVERIFY(SaveOnDesktop(demo, "demo-window.png"));
    // And the look of a window that is not the active one.
    demo.Frame()->ShowInactiveFrame();
    demo.Frame()->Redraw();
    QVERIFY(SaveOnDesktop(demo, "demo-window-inactive.png"));
  }

  void controlsDemo() {
    FakeCursor cursor;  // away from the window
    ControlsDemo demo;
    QVERIFY(demo.ShowWithLooksHeld());
    const QImage image = OnX() ? ScreenOf(demo, demo.geometry(), 300) : demo.grab().toImage();
    QVERIFY(image.save(QDir(g_folder).filePath("controls-demo.png")));
  }
};

int main(int argc, char** argv) { return halvorn::xp::test::ShotsMain<Shots>(argc, argv, g_folder); }

#include "shots.moc"
