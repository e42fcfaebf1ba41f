// Small pictures written as text, one character a pixel, for tests that pin drawing rules.
#pragma once

#include <QImage>
#include <string>

#include "painter/canvas/colorvalue.h"

namespace painter::testing {

// '.' white, 'K' black, 'R' red, 'B' dark blue, 'G' green, '?' anything else; rows end in '\n'.
inline std::string art(const QImage& picture) {
    std::string text;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            switch (toColorValue(picture.pixel(x, y))) {
            case 0xFFFFFF: text += '.'; break;
            case 0: text += 'K'; break;
            case 255: text += 'R'; break;
            case 0xFF0000: text += 'B'; break;
            case 0x00FF00: text += 'G'; break;
            default: text += '?';
            }
        }
        text += '\n';
    }
    return text;
}

// The inverse of art() for the letters above.
inline QImage pictureFromArt(const std::string& text) {
    const int width = int(text.find('\n'));
    const int height = int(text.size()) / (width + 1);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char c = text[size_t(y) * (width + 1) + x];
            picture.setPixel(x, y, toRgb(c == 'K' ? 0 : c == 'R' ? 255 : c == 'B' ? 0xFF0000 : c == 'G' ? 0x00FF00 : 0xFFFFFF));
        }
    return picture;
}

}  // namespace painter::testing
