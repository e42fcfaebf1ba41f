// Typed names and hints made safe for menu items and tooltips.
#include "platform/qt/typedtext.h"

#include <QTextDocument>

namespace mindloom {

QString menuItemText(const QString& name) { return QString(name).replace('&', QStringLiteral("&&")); }

// A tooltip is shown as rich text exactly when Qt guesses it might be; such a text goes in as
// rich text of its own characters, escaped, on one line.
QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

}  // namespace mindloom
