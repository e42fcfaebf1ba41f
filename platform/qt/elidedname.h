// Program names of any length shown in lines and menus of a fixed width: the name is shortened
// with an ellipsis so that the line fits, and the full name is kept in the tooltip.
#pragma once

#include <QString>

class QAction;
class QLabel;

namespace mindloom {

// Sets `label` to prefix + name + suffix; when that is wider than the label, the name loses
// characters in its middle (its start and end tell names apart best) and the tooltip shows it
// whole. A name that fits leaves the tooltip empty.
void showNameInLine(QLabel& label, const QString& prefix, const QString& name, const QString& suffix);

// Sets a menu item's text to `name`, shortened in the middle to at most `width` pixels of the
// menu's font, with '&' shown as itself rather than as a shortcut mark; the tooltip holds the
// whole name.
void showNameInMenuItem(QAction& item, const QString& name, int width);

}  // namespace mindloom
