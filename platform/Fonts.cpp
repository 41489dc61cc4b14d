#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace halvorn::platform {
namespace {

QString g_tahoma;
QString g_sansSerif;
bool g_loaded = false;

// The real bold face is wider than the regular one by about half a pixel a
// letter at 8 pt; the thickened regular face keeps the regular widths.
constexpr double kBoldSpacingPerPixel = 0.5 / 11.0;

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
  return bold ? BoldFont(font) : font;
}

}  // namespace

void LoadFonts() {
  if (g_loaded) return;
  g_loaded = true;
  const QString dir = QStringLiteral("/usr/share/wine/fonts/");
  // Only the regular Tahoma: a bold request then thickens it, which looks
  // bold, where the wine bold face hardly does.
  g_tahoma = AddFont({dir + "tahoma.ttf"});
  g_sansSerif = AddFont({dir + "ms_sans_serif.ttf"});
  // Qt thickens a regular face for bold text only below 64 px unless told
  // otherwise; the splash's large title is bold too.
  if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT")) qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

int PointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

QFont BoldFont(const QFont& font) {
  LoadFonts();
  QFont bold = font;
  if (!g_sansSerif.isEmpty() && font.family() == g_sansSerif && !g_tahoma.isEmpty()) bold.setFamily(g_tahoma);
  bold.setBold(true);
  if (!g_tahoma.isEmpty() && bold.family() == g_tahoma && bold.pixelSize() > 0)
    bold.setLetterSpacing(QFont::AbsoluteSpacing, bold.pixelSize() * kBoldSpacingPerPixel);
  return bold;
}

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
