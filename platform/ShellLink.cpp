/*
 * Writes a program shortcut as a desktop entry file. CreateShellLink checks the name, LinkFolder
 * turns the folder name into a path under the menu or desktop root, and DesktopEntry builds the
 * text. Its Exec line comes from DesktopExec: QuotedArgument quotes each argument, then
 * StringValue escapes the joined line. The file goes in through a QSaveFile, so it replaces an
 * older shortcut only once it is written whole, and it is then made executable.
 */
#include "ShellLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace halvorn::platform {
namespace {

// The escapes of a string value: backslash, and the control characters a
// value cannot hold as they are.
QString StringValue(const QString& text) {
  QString out;
  // A lower bound only: each escape adds one character.
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\r': out += QLatin1String("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

// One argument of an Exec line, quoted.
QString QuotedArgument(const QString& argument) {
  // For a"b%c the result is "a\"b%%c"; DesktopExec then doubles the backslash through StringValue,
  // giving "a\\"b%%c".
  QString out = QStringLiteral("\"");
  for (const QChar c : argument) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      out += QLatin1Char('\\');
    if (c == QLatin1Char('%')) out += QLatin1Char('%');  // not a field code
    out += c;
  }
  return out + QLatin1Char('"');
}

// The folder a shortcut folder names; empty when it is not one we make.
QString LinkFolder(const LinkRoots& roots, const QString& folder) {
  // Backslashes become slashes first, so ..\..\Desktop matches the desktop case and Games\Tools
  // becomes programs/Games/Tools.
  const QString relative = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (relative.isEmpty()) return roots.programs;
  if (relative == QLatin1String("../../Desktop")) return roots.desktop;
  if (QDir::isAbsolutePath(relative)) return {};
  const QString clean = QDir::cleanPath(relative);
  // A folder that cleans to the root's parent, such as Games/../.. becoming "..", is refused, as
  // is an absolute one, so every shortcut stays below the menu folder.
  if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../"))) return {};
  return roots.programs + QLatin1Char('/') + clean;
}

}  // namespace

const char* const kShortcutIcon = "applications-games";

LinkRoots LinkRoots::ForUser() {
  return {QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

QString DesktopExec(const QString& program, const QStringList& arguments) {
  QStringList quoted{QuotedArgument(program)};
  for (const QString& argument : arguments) quoted << QuotedArgument(argument);
  return StringValue(quoted.join(QLatin1Char(' ')));
}

QByteArray DesktopEntry(const QString& name, const QString& program, const QStringList& arguments) {
  const QString lines[] = {
      QStringLiteral("[Desktop Entry]"),
      QStringLiteral("Type=Application"),
      QStringLiteral("Version=1.0"),
      QStringLiteral("Name=") + StringValue(name),
      QStringLiteral("Exec=") + (program.contains(QLatin1Char('%'))
                                     ? DesktopExec(QStringLiteral("/bin/sh"),
                                                   QStringList{QStringLiteral("-c"),
                                                               QStringLiteral("exec \"$0\" \"$@\""), program} +
                                                       arguments)
                                     : DesktopExec(program, arguments)),
      QStringLiteral("Path=") + StringValue(QFileInfo(program).absolutePath()),
      QStringLiteral("Icon=") + QLatin1String(kShortcutIcon),
      QStringLiteral("Terminal=false"),
  };
  QByteArray text;
  for (const QString& line : lines) text += line.toUtf8() + '\n';
  return text;
}

bool CreateShellLink(const LinkRoots& roots, const QString& folder, const QString& name, const QString& program,
                     const QStringList& arguments) {
  // An empty name, one with a slash, or one starting with a dot (a hidden file, or . and ..) is
  // refused.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) return false;
  const QString where = LinkFolder(roots, folder);
  if (where.isEmpty() || !QDir().mkpath(where)) return false;

  const QString path = where + QLatin1Char('/') + name + QStringLiteral(".desktop");
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so any failure
  // below leaves an older shortcut as it was.
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray entry = DesktopEntry(name, program, arguments);
  // The entry waits in the buffer until flushed; a commit that fails to write
  // it would still put an empty entry in place, so it is written first.
  if (file.write(entry) != entry.size() || !file.flush() || !file.commit()) return false;
  // Mode rwxr-xr-x; when this step fails, the new entry is already in place but false is returned.
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                             QFileDevice::ExeOther);
}

}  // namespace halvorn::platform
