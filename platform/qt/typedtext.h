// Names and hints the user typed, shown exactly as typed where Qt would read them otherwise: a
// menu item takes '&' for a shortcut mark, a tooltip takes text that looks like markup as rich text.
#pragma once

#include <QString>

namespace mindloom {

// A menu item's text showing `name` with every '&' as itself.
QString menuItemText(const QString& name);

// A tooltip showing `text` as plain text, markup-like parts included.
QString plainToolTip(const QString& text);

}  // namespace mindloom
