#pragma once
// Test-only: a log of what a check box or radio button raises, for checking
// the order of its events and the look it shows at each.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "CaptionedBox.h"
#include "HoverPoll.h"

namespace halvorn::xp::test {

// Logs every mouse event, click and mouse-out `box` raises into `log` ("MouseDown
// b1", "Click", ...), each followed by what `state` tells of the box at that
// moment; a mouse-out also tells whether the hover poll is still running.
inline void LogBoxEvents(CaptionedBox* box, QStringList& log, std::function<QString()> state) {
  auto mouse = [&log, state](const char* name) {
    return [&log, state, name](int button, int, float, float) {
      log << QString("%1 b%2").arg(name).arg(button) + state();
    };
  };
  QObject::connect(box, &CaptionedBox::MouseDown, box, mouse("MouseDown"));
  QObject::connect(box, &CaptionedBox::MouseMove, box, mouse("MouseMove"));
  QObject::connect(box, &CaptionedBox::MouseUp, box, mouse("MouseUp"));
  QObject::connect(box, &CaptionedBox::Click, box, [&log, state] { log << "Click" + state(); });
  QObject::connect(box, &CaptionedBox::MouseOut, box, [&log, box, state] {
    log << "MouseOut" + state() + (box->Poll()->IsRunning() ? " running" : " stopped");
  });
}

}  // namespace halvorn::xp::test
