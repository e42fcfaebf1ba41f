// The thinking of the computer's last turn drawn over the board: on every square the position left
// empty, the value a chosen variable held after that square's run, as a short number and as a
// colour from pale (the least) to red (the most); the square the computer chose is framed.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "boardgame/core/board.h"

namespace boardgame {

// A value in a few characters, for a square 17 pixels wide: 12, -7, 2.5, 32k, 6G, 1e25.
QString shortValue(double value);

// The whole value, as `zoltc quinto values` prints it.
QString fullValue(double value);

// What the view shows: one value per square (row by row) or none (the square was taken before the
// turn, or the turn did not reach it), and the computer's square.
struct ThinkingPicture {
    std::array<std::optional<double>, kBoardSize * kBoardSize> values{};
    std::optional<Square> chosen;
    std::optional<double>& at(int column, int row) { return values[row * kBoardSize + column]; }
    const std::optional<double>& at(int column, int row) const { return values[row * kBoardSize + column]; }
};

// Where a value stands on the colour scale of the values shown, from 0 (the least) to 1 (the most).
// The scale follows the order of magnitude, so a program whose values run from 1 to 10^9 still
// shows its small differences. Not-a-number values are placed at 0.
class ValueScale {
public:
    explicit ValueScale(const ThinkingPicture& picture);
    double position(double value) const;
    QColor colour(double value) const;
    std::optional<double> least, most;

private:
    double low_ = 0, high_ = 0;
};

// Lies over the square buttons and lets every click through to them, unless it is told to take
// them (Qt::WA_TransparentForMouseEvents off): then a click on a square is its signal.
class ThinkingView : public QWidget {
    Q_OBJECT
public:
    // `origin` is where the top-left square's button stands in the parent, `squareSize` its side.
    ThinkingView(QPoint origin, int squareSize, QWidget* parent);
    void showPicture(const ThinkingPicture& picture);
    const ThinkingPicture& picture() const { return picture_; }
    // The tooltip of a square, while the view takes the clicks (and so the mouse).
    std::function<QString(Square)> tipOf;

signals:
    void squareClicked(Square square);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<Square> squareAt(QPoint at) const;
    int squareSize_;
    ThinkingPicture picture_;
};

// The colour scale beside the board: the most at the top, the least at the bottom.
class ThinkingScale : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void showPicture(const ThinkingPicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThinkingPicture picture_;
};

}  // namespace boardgame
