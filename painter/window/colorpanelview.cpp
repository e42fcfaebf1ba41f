/*
 * Builds the colour panel's controls at fixed positions and wires their presses to the document
 * through activate, apply and interrupted. Each handler first asks interrupted, then lets the
 * document change its ColorPanel, then calls refresh, so the view keeps no colour state of its own
 * and only shows the ColorPanel. A PanelButton emits rightPressed on a right press and clicked on
 * a left release inside it.
 */
#include "painter/window/colorpanelview.h"

#include <QLabel>
#include <QMouseEvent>

namespace painter {
namespace {

// The int holds red in its lowest byte, then green, then blue: 0x00FF0080 gives red 128, green 0,
// blue 255.
QColor toQColor(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

void setBevel(QFrame* frame, bool sunken) { frame->setFrameShadow(sunken ? QFrame::Sunken : QFrame::Raised); }

QLabel* smallLabel(QWidget* parent, int x, int y) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(8);
    label->setFont(font);
    label->move(x, y);
    return label;
}

}  // namespace

PanelButton::PanelButton(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    caption = new QLabel(this);
    caption->setAlignment(Qt::AlignCenter);
    // The caption lets the mouse through, so presses reach the frame under it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PanelButton::setColor(std::optional<int> color) {
    QPalette palette = this->palette();
    // An empty colour falls back to the palette's button face colour.
    palette.setColor(QPalette::Window, color ? toQColor(*color) : palette.color(QPalette::Button));
    setPalette(palette);
}

void PanelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit rightPressed();
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the frame is not a click, so dragging off a swatch cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

ColorPanelView::ColorPanelView(QWidget* panel, const ColorPanel& state) : QObject(panel), state_(state) {
    // Each button is square, and its caption is sized to cover the whole of it.
    auto place = [panel](int x, int y, int size) {
        auto* button = new PanelButton(panel);
        button->setGeometry(x, y, size, size);
        button->caption->resize(size, size);
        return button;
    };
    // PF lies under PI, as a second sheet of colour behind the first.
    PF = place(16, 16, 25);
    // PI is made after PF and so starts on top; refresh later raises whichever is active.
    PI = place(8, 8, 25);
    PI->setLineWidth(2);
    PF->setLineWidth(2);
    LPI = smallLabel(panel, 48, 4);
    LPF = smallLabel(panel, 43, 28);
    PP = place(72, 80, 33);
    PP->caption->setText(QStringLiteral("None"));
    PP->caption->setFont(QFont(QStringLiteral("Arial"), 7));
    PP->setFrameShadow(QFrame::Raised);
    PP->setColor(std::nullopt);
    // Each swatch in kSwatches becomes a 17-pixel button stored under its own number in P.
    for (const Swatch& swatch : kSwatches) {
        PanelButton* button = place(swatch.x, swatch.y, 17);
        button->setColor(swatch.color);
        P[swatch.number] = button;
        connect(button, &PanelButton::clicked, this, [this, number = swatch.number] { swatchClick(number); });
        connect(button, &PanelButton::rightPressed, this, [this, number = swatch.number] { swatchClick(number, true); });
    }
    // PP uses number 0, which apply receives as no colour.
    connect(PP, &PanelButton::clicked, this, [this] { swatchClick(0); });
    connect(PP, &PanelButton::rightPressed, this, [this] { swatchClick(0, true); });
    connect(PI, &PanelButton::clicked, this, &ColorPanelView::PIClick);
    connect(PF, &PanelButton::clicked, this, &ColorPanelView::PFClick);
    refresh();
}

void ColorPanelView::PIClick() {
    if (interrupted && interrupted()) return;
    if (activate) activate(Indicator::Line);
    refresh();
}

void ColorPanelView::PFClick() {
    if (interrupted && interrupted()) return;
    if (activate) activate(Indicator::Fill);
    refresh();
}

void ColorPanelView::swatchClick(int number, bool rightButton) {
    if (interrupted && interrupted()) return;
    const Swatch* swatch = swatchNumbered(number);
    // A number that is not 0 and names no swatch is ignored with no call and no refresh.
    if (number != 0 && !swatch) return;
    if (apply) apply(swatch ? std::optional<int>(swatch->color) : std::nullopt, rightButton);
    refresh();
}

void ColorPanelView::refresh() {
    const bool lineActive = state_.active() == Indicator::Line;
    // The active indicator is sunken and raised above the other, which is drawn raised.
    setBevel(PI, lineActive);
    setBevel(PF, !lineActive);
    if (lineActive) PI->raise();
    else PF->raise();
    // With lines active LPI alone reads "Color of lines"; with fillings active LPI and LPF
    // together read "Color" / "fillings".
    LPI->setText(lineActive ? QStringLiteral("Color of lines") : QStringLiteral("Color"));
    LPF->setText(lineActive ? QString() : QStringLiteral("fillings"));
    LPI->adjustSize();
    LPF->adjustSize();
    for (auto [indicator, color] : {std::pair{PI, state_.lineColor()}, std::pair{PF, state_.fillColor()}}) {
        indicator->setColor(color);
        // An indicator with no colour shows the button face with the caption "No".
        indicator->caption->setText(color ? QString() : QStringLiteral("No"));
    }
}

}  // namespace painter
