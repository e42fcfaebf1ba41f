/*
 * Draws a per-square value grid over the board and a matching colour bar beside it. A ValueScale
 * is rebuilt from the shown picture on every paint. It finds the least and most values that are
 * not NaN and places each value between them by its order of magnitude, which blend turns into a
 * colour. ThinkingView keeps a copy of the picture and paints every square that has a value,
 * except the chosen one, with a colour and a shortValue label, then frames the chosen square. When
 * mouse events reach it, squareAt turns presses and tooltip requests into squares. ThinkingScale
 * paints the same scale as a vertical gradient, labelled with the two extremes.
 */
#include "boardgame/thinkingview.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace boardgame {

namespace {
// The least value is nearly white, the most a strong red; numbers stay readable on both.
const QColor kLeast(255, 250, 240);
const QColor kMost(225, 45, 30);
const QColor kChosenFrame(0, 0, 160);

// The magnitude a value's colour follows: its sign times the number of its digits, roughly.
double magnitude(double value) { return std::copysign(std::log10(1 + std::fabs(value)), value); }

// Mixes channel by channel and rounds. For example, t = 0.5 between kLeast and kMost gives (240,
// 148, 135).
QColor blend(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Uses HSL lightness. kMost, at about 127, gets white text and kLeast gets black.
QColor textOn(const QColor& background) { return background.lightness() < 140 ? Qt::white : Qt::black; }

// A font whose pixel size lets `text` fit `width`.
QFont fittingFont(QFont font, const QString& text, int width) {
    // Tries pixel sizes 9, 8, 7 and 6. If even 6 is too wide, the font is left at 6.
    for (int pixels = 9; pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
    return font;
}
}  // namespace

// Traced cases: 2.46 gives "2.5", 0.46 gives ".5", 9.96 rounds to 10 and gives "10", and 32400
// gives "32k".
QString shortValue(double value) {
    if (std::isnan(value)) return QStringLiteral("?");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("\u221e") : QStringLiteral("-\u221e");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double size = std::fabs(value);
    const auto withoutLeadingZero = [](QString text) { return text.startsWith("0.") ? text.mid(1) : text; };
    if (size < 10) {
        const double rounded = std::round(size * 10) / 10;
        if (rounded == std::floor(rounded)) return sign + QString::number(rounded, 'f', 0);
        return sign + withoutLeadingZero(QString::number(rounded, 'f', 1));
    }
    // The bound is 999.5 rather than 1000, so a value that would round to 1000 goes on to the
    // prefixes. For example, 999.5 gives "1k".
    if (size < 999.5) return sign + QString::number(std::lround(size));
    static const char kPrefixes[] = {'k', 'M', 'G', 'T', 'P', 'E'};
    int power = 0;
    double scaled = size;
    // Each loop divides by 1000. 5e17 stops at 500 with power 5, giving "500P". 2e18 reaches 2
    // with power 6 and drops through to the exponent form.
    while (power < 6 && std::round(scaled) >= 999.5) {
        scaled /= 1000;
        ++power;
    }
    if (power == 6) {  // past the prefixes: a digit and a power of ten
        int exponent = static_cast<int>(std::floor(std::log10(size)));
        long mantissa = std::lround(size / std::pow(10.0, exponent));
        // Rounding the mantissa can reach 10: 9.6e20 gives mantissa 10, so the result becomes
        // "1e21".
        if (mantissa == 10) {
            mantissa = 1;
            ++exponent;
        }
        return sign + QString("%1e%2").arg(mantissa).arg(exponent);
    }
    // Whole thousands, millions...: a decimal would leave too small a font for the square.
    return sign + QString::number(std::lround(scaled)) + QLatin1Char(kPrefixes[power - 1]);
}

QString fullValue(double value) {
    char text[40];
    // %.17g prints enough significant digits to read back the same double. The 40-byte buffer
    // holds the longest such form.
    std::snprintf(text, sizeof text, "%.17g", value);
    return QString::fromLatin1(text);
}

ValueScale::ValueScale(const ThinkingPicture& picture) {
    for (const std::optional<double>& value : picture.values) {
        // NaN takes no part in the extremes, but infinities do. An infinite extreme leaves its
        // low_ or high_ at 0.
        if (!value || std::isnan(*value)) continue;
        if (!least || *value < *least) least = *value;
        if (!most || *value > *most) most = *value;
    }
    if (least && std::isfinite(*least)) low_ = magnitude(*least);
    if (most && std::isfinite(*most)) high_ = magnitude(*most);
}

// Example: with values 1 and 10, low_ is log10(2) ≈ 0.301 and high_ is log10(11) ≈ 1.041. A value
// of 3 then sits at (0.602 - 0.301) / 0.740 ≈ 0.41.
double ValueScale::position(double value) const {
    if (std::isnan(value) || !least || !most) return 0;
    // Extremes are clamped here, before magnitude is taken, so infinite extremes still map to 0
    // and 1.
    if (value <= *least) return 0;
    if (value >= *most) return 1;
    if (high_ <= low_) return 0.5;
    return std::clamp((magnitude(value) - low_) / (high_ - low_), 0.0, 1.0);
}

QColor ValueScale::colour(double value) const {
    // position would put every value at 0 here, so the middle colour is used instead.
    if (least && most && *least == *most) return blend(kLeast, kMost, 0.5);  // all alike
    return blend(kLeast, kMost, position(value));
}

ThinkingView::ThinkingView(QPoint origin, int squareSize, QWidget* parent)
    : QWidget(parent), squareSize_(squareSize) {
    // The view starts out letting every click through to the buttons below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(origin, QSize(squareSize * kBoardSize, squareSize * kBoardSize)));
}

void ThinkingView::showPicture(const ThinkingPicture& picture) {
    picture_ = picture;
    update();
    show();
    // Raising the view keeps it above its sibling buttons in the parent.
    raise();
}

void ThinkingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ValueScale scale(picture_);
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            const std::optional<double>& value = picture_.at(column, row);
            if (!value) continue;
            // The computer's own square keeps its nought in sight under the frame; its value is in
            // the tooltip.
            if (picture_.chosen == Square{column, row}) continue;
            const QRect square(column * squareSize_, row * squareSize_, squareSize_, squareSize_);
            const QColor background = scale.colour(*value);
            // A one-pixel strip along the right and bottom of each square is left unpainted.
            painter.fillRect(square.adjusted(0, 0, -1, -1), background);
            const QString text = shortValue(*value);
            // squareSize_ - 2 leaves a one-pixel margin on each side of the text.
            painter.setFont(fittingFont(font(), text, squareSize_ - 2));
            painter.setPen(textOn(background));
            painter.drawText(square, Qt::AlignCenter, text);
        }
    }
    // The frame is drawn after all the squares, so it lies on top. A 2-pixel pen on a rectangle
    // inset by 1 keeps the stroke inside the square.
    if (picture_.chosen) {
        painter.setPen(QPen(kChosenFrame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(picture_.chosen->column * squareSize_, picture_.chosen->row * squareSize_,
                               squareSize_, squareSize_)
                             .adjusted(1, 1, -1, -1));
    }
}

std::optional<Square> ThinkingView::squareAt(QPoint at) const {
    // Integer division truncates toward zero, so without this check x = -5 with 17-pixel squares
    // would land in column 0.
    if (at.x() < 0 || at.y() < 0) return std::nullopt;
    const Square square{at.x() / squareSize_, at.y() / squareSize_};
    return Board::onBoard(square.column, square.row) ? std::optional(square) : std::nullopt;
}

void ThinkingView::mousePressEvent(QMouseEvent* event) {
    const auto square = squareAt(event->position().toPoint());
    // Left and right presses both emit squareClicked. Other buttons, and presses off the board, go
    // to the base class.
    if (!square || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return QWidget::mousePressEvent(event);
    emit squareClicked(*square);
}

bool ThinkingView::event(QEvent* event) {
    // Without tipOf, tooltip events get the default handling.
    if (event->type() != QEvent::ToolTip || !tipOf) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto square = squareAt(help->pos());
    const QString tip = square ? tipOf(*square) : QString();
    // An empty tip hides any tooltip already shown. Returning true marks the event as handled.
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void ThinkingScale::showPicture(const ThinkingPicture& picture) {
    picture_ = picture;
    update();
    show();
}

void ThinkingScale::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ValueScale scale(picture_);
    // No bar is drawn when there is no value other than NaN.
    if (!scale.least) return;
    const int textHeight = fontMetrics().height();
    // The bar is 14 pixels wide and sits between the top and bottom label rows, with a 2-pixel gap
    // on each side.
    const QRect bar(0, textHeight + 2, 14, height() - 2 * textHeight - 4);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    // When all values are alike, both ends of the gradient get the same middle colour.
    gradient.setColorAt(0, scale.colour(*scale.most));
    gradient.setColorAt(1, scale.colour(*scale.least));
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    const auto label = [&](double value) {
        // Labels show six significant digits and are elided in the middle to fit the widget's
        // width.
        return metrics.elidedText(QString::number(value, 'g', 6), Qt::ElideMiddle, width());
    };
    painter.drawText(QRect(0, 0, width(), textHeight), Qt::AlignLeft | Qt::AlignVCenter, label(*scale.most));
    painter.drawText(QRect(0, height() - textHeight, width(), textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     label(*scale.least));
}

}  // namespace boardgame
