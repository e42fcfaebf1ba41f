// Shortened program names with the whole name in the tooltip.
#include "platform/qt/elidedname.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <algorithm>

#include "platform/qt/typedtext.h"

namespace mindloom {

void showNameInLine(QLabel& label, const QString& prefix, const QString& name, const QString& suffix) {
    const QFontMetrics metrics = label.fontMetrics();
    // Room for the name is the label's present width less prefix and suffix; below zero it is
    // clamped to 0, so the name shrinks to the ellipsis.
    const int room = label.width() - metrics.horizontalAdvance(prefix + suffix);
    const QString shown = metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0));
    label.setText(prefix + shown + suffix);
    // An unchanged name means nothing was cut, so the tooltip is cleared.
    label.setToolTip(shown == name ? QString() : name);
}

void showNameInMenuItem(QAction& item, const QString& name, int width) {
    // Widths are measured in the font the application gives menus.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    const QString shown = metrics.elidedText(name, Qt::ElideMiddle, width);
    item.setText(menuItemText(shown));
    item.setToolTip(plainToolTip(name));
}

}  // namespace mindloom
