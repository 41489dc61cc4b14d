#pragma once
// Tool-only: the main function of a picture tool,
//   <tool> <folder> [function...]
// which runs the slots of `Shots` (all, or the ones named) the way Qt Test
// runs test functions, with `folder` naming where the pictures go.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdio>

namespace halvorn::xp::test {

template <class Shots>
int ShotsMain(int argc, char** argv, QString& folder) {
  QApplication app(argc, argv);
  if (argc < 2 || QString::fromLocal8Bit(argv[1]).startsWith(QLatin1Char('-'))) {
    std::fprintf(stderr, "usage: %s <folder> [function...]\n", argv[0]);
    return 2;
  }
  folder = QString::fromLocal8Bit(argv[1]);
  QStringList args{QString::fromLocal8Bit(argv[0])};
  for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  Shots shots;
  return QTest::qExec(&shots, args);
}

}  // namespace halvorn::xp::test
