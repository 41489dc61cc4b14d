#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace halvorn::platform {
namespace {

QString g_tahoma;
QString g_sansSerif;
bool g_loaded = false;

QString AddFont(const QStringList& files) {
  for (const QString& file : files) {
    if (!QFile::exists(file)) continue;
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.first();
  }
  return {};
}

QFont Make(const QString& family, const QString& fallback, double points, bool bold) {
  LoadFonts();
  QFont font(family.isEmpty() ? fallback : family);
  if (family.isEmpty()) font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(points));
  font.setBold(bold);
  return font;
}

}  // namespace

void LoadFonts() {
  if (g_loaded) return;
  g_loaded = true;
  const QString dir = QStringLiteral("/usr/share/wine/fonts/");
  g_tahoma = AddFont({dir + "tahoma.ttf"});
  AddFont({dir + "tahomabd.ttf"});
  g_sansSerif = AddFont({dir + "ms_sans_serif.ttf"});
}

int PointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

QFont TahomaFont(double points, bool bold) {
  LoadFonts();
  return Make(g_tahoma, QStringLiteral("DejaVu Sans"), points, bold);
}

QFont SansSerifFont(double points, bool bold) {
  LoadFonts();
  return Make(g_sansSerif, QStringLiteral("DejaVu Sans"), points, bold);
}

QFont TrebuchetFont(double points, bool bold) {
  return Make(QString(), QStringLiteral("DejaVu Sans"), points, bold);
}

}  // namespace halvorn::platform
