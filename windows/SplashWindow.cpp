#include "SplashWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "App.h"
#include "Artwork.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "PictureJob.h"
#include "XpCanvas.h"
#include "WindowKit.h"

namespace halvorn::windows {

namespace {

constexpr int kClientWidth = 3975;
constexpr int kClientHeight = 4695;
constexpr int kTickInterval = 500;

const QString kTick1 = QStringLiteral("...Forms...\r\n...Graphics...");
const QString kTick2 = kTick1 + QStringLiteral("\r\n...Detecting Counter-Strike Executable...");
const QString kTick3 = kTick2 + QStringLiteral("\r\n...Initializing Script...");
const QString kTick4 = kTick3 + QStringLiteral("\r\n...Complete.");

}  // namespace

SplashWindow::SplashWindow(App& app, QWidget* parent)
    : QWidget(parent, FramelessWindowFlags()), app_(app) {
  // The picture's ground takes longest: a worker paints it while the frame
  // and the labels are built, and the ring is lettered here at the end.
  PictureJob ground(&SplashGround);

  xp_canvas1 = DressWindow(this, WindowSpec{QStringLiteral("FRM_Splash"), QStringLiteral("Halvorn"),
                                            kClientWidth, kClientHeight, true});

  Image1 = MakePicture(xp_canvas1, QStringLiteral("Image1"), QImage(), 45, 390, 3870, 4245);

  LabelStyle title;
  title.wrap = false;
  title.bold = true;
  title.alignment = Qt::AlignCenter;
  title.colour = QColor(kSplashTitleColour);
  Label2 = MakeLabel(xp_canvas1, QStringLiteral("Label2"), QStringLiteral("HLVN"), 240, 1080, 3495, 1215,
                     platform::TahomaFont(48, true), title);

  LabelStyle line;
  line.wrap = false;
  Label3 = MakeLabel(xp_canvas1, QStringLiteral("Label3"), QStringLiteral("by Halvorn team"), 2280, 2640,
                     1440, 195, line);

  LabelStyle loading;
  loading.wrap = false;
  loading.bold = true;
  Label1 = MakeLabel(xp_canvas1, QStringLiteral("Label1"), QStringLiteral("Loading..."), 360, 3000, 1575, 255,
                     platform::SansSerifFont(8.25, true), loading);

  LBL_Msg = MakeLabel(xp_canvas1, QStringLiteral("LBL_Msg"), QStringLiteral("...Forms..."), 360, 3360, 3135,
                      1095);

  TIME = new QTimer(this);
  TIME->setObjectName(QStringLiteral("TIME"));
  TIME->setInterval(kTickInterval);
  connect(TIME, &QTimer::timeout, this, &SplashWindow::TIME_Timer);

  Form_Load();
  CentreOnScreen(this);
  Image1->SetPicture(FinishSplashPicture(ground.Take()));
  TIME->start();
}

void SplashWindow::Form_Load() {
  Model& model = app_.model();
  model.ProgramVersion = "2.3";
  const QString caption = QStringLiteral("Halvorn       V") + QString::fromStdString(model.ProgramVersion);
  xp_canvas1->SetCaption(caption);  // the window's own caption too
}

void SplashWindow::closeEvent(QCloseEvent* event) {
  if (startingUp_ && !app_.Ending()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void SplashWindow::TIME_Timer() {
  ++splashTicks_;
  switch (splashTicks_) {
    case 1: LBL_Msg->setText(DisplayText(kTick1)); break;
    case 2: LBL_Msg->setText(DisplayText(kTick2)); break;
    case 3: LBL_Msg->setText(DisplayText(kTick3)); break;
    case 4: LBL_Msg->setText(DisplayText(kTick4)); break;
    case 5: StartUp(); break;
    default: break;  // the start-up has run (or is running in a dialog)
  }
}

void SplashWindow::StartUp() {
  QPointer<SplashWindow> self(this);
  App& app = app_;
  Model& model = app.model();
  startingUp_ = true;
  model.LoadSettings();
  model.ReadConfigBinds();
  model.FirstRunCheck();
  if (app.Ending() || !self) return;  // the program was ended from one of the dialogs
  startingUp_ = false;

  // A dialog of the steps above may have loaded the main window already;
  // asking for it again only hands it over.
  MainWindow* main = app_.Main();
  model.ScriptFileName = "Untitled.cfg";
  app_.SetMainFileName(model.ScriptFileName);

  TIME->stop();
  close();
  main->show();
}

}  // namespace halvorn::windows
