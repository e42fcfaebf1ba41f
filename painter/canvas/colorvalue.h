// Colours cross every interface as R + 256 G + 65536 B; pictures hold them as QRgb.
#pragma once

#include <QRgb>

namespace painter {

// Only the low 24 bits carry a colour; anything above them is ignored.
inline QRgb toRgb(int color) {
    const unsigned c = static_cast<unsigned>(color);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline int toColorValue(QRgb rgb) { return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb); }

inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0;

}  // namespace painter
