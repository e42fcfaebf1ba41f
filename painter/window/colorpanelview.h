// The colour panel on `Panel1`: the indicators PI (lines) and PF (fillings) with their labels, the
// swatches P1 ... P21 and "None" PP. It shows and changes the document's ColorPanel.
#pragma once

#include <QFrame>
#include <QObject>

#include <array>
#include <functional>
#include <optional>

#include "painter/workbench/colorpanel.h"

class QLabel;

namespace painter {

// A panel that answers presses: a swatch, an indicator or PP.
class PanelButton : public QFrame {
    Q_OBJECT
public:
    explicit PanelButton(QWidget* parent);
    QLabel* caption;
    void setColor(std::optional<int> color);  // empty: button face with the caption
signals:
    void rightPressed();  // PnMouseDown with the right button
    void clicked();       // PnClick: the left button released over the panel
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class ColorPanelView : public QObject {
    Q_OBJECT
public:
    // Creates the controls as children of `panel` at their places; `state` is the document's.
    ColorPanelView(QWidget* panel, const ColorPanel& state);

    PanelButton* PI;
    PanelButton* PF;
    QLabel* LPI;
    QLabel* LPF;
    PanelButton* PP;
    // P1 ... P21 by number; P18 does not exist and stays null.
    std::array<PanelButton*, 22> P{};

    void PIClick();
    void PFClick();
    // A swatch (number 1 to 21) or PP (number 0) clicked, or pressed with the right button.
    void swatchClick(int number, bool rightButton = false);

    // Shows the state again (after the document changed it).
    void refresh();
    // What a press changes, done by the document: an indicator activated, a colour (none for PP)
    // applied, the right button switching the indicator first.
    std::function<void(Indicator)> activate;
    std::function<void(std::optional<int>, bool rightButton)> apply;
    // While it returns true (the demonstration) a press only stops it.
    std::function<bool()> interrupted;

private:
    const ColorPanel& state_;
};

}  // namespace painter
