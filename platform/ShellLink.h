#pragma once
// Shortcuts to a program, as desktop entries: "<name>.desktop" files that the
// desktop and the applications menu show and start. Folders are named the way
// the shortcut maker of the old shell took them, relative to the applications
// menu folder: "" is the menu folder itself and "../../Desktop" the desktop.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace halvorn::platform {

// Where shortcuts go.
struct LinkRoots {
  QString programs;  // the applications menu folder
  QString desktop;   // the user's desktop folder

  // The current user's folders (XDG locations).
  static LinkRoots ForUser();
};

// The icon every shortcut shows: the theme's icon for games.
extern const char* const kShortcutIcon;

// The Exec value of a desktop entry that starts `program` with `arguments`:
// each quoted, with ", `, $ and \ escaped inside the quotes, % doubled, and
// the whole written with the escapes of a string value (\\, \n, \t, \r).
QString DesktopExec(const QString& program, const QStringList& arguments);

// The whole desktop entry (UTF-8, LF line ends) for a shortcut called `name`.
// The program starts in its own folder. Launchers built on GLib look for the
// program before they undo a doubled %, so they refuse an entry whose program
// path holds a %; such a program is started through /bin/sh, whose fixed
// script runs it from its arguments (the path is never part of the script).
QByteArray DesktopEntry(const QString& name, const QString& program, const QStringList& arguments);

// Creates (or replaces) the shortcut `name` to `program` in `folder` (see
// above; any other folder is a sub-folder of the menu folder), creating the
// folder when it is missing. The entry is made executable, as desktops want
// of a launcher they trust. False, leaving any older shortcut as it was, when
// the name or folder is not usable or the file cannot be written.
bool CreateShellLink(const LinkRoots& roots, const QString& folder, const QString& name, const QString& program,
                     const QStringList& arguments);

}  // namespace halvorn::platform
