// Writes seed inputs for the picture fuzzer: every bitmap layout of the reader's tests, made by
// their generator, and a few small PNG and JPEG pictures encoded by Qt.
#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/painter/bitmap_maker.h"

namespace {

std::string encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, format);
    return bytes.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_fuzz_seeds SEED_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int written = 0;
    auto write = [&](const std::string& bytes) {
        std::ofstream(folder / ("seed-" + std::to_string(written++)), std::ios::binary) << bytes;
    };
    for (const bitmap_maker::Sample& sample : bitmap_maker::samples()) write(sample.bytes);

    QImage picture(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgba(x * 50, y * 100, 90, x * 60));
    const std::string png = encoded(picture, "PNG");
    write(png);
    write(png.substr(0, png.size() / 2));
    write(encoded(picture.convertToFormat(QImage::Format_RGB32), "JPEG"));
    write(encoded(picture.convertToFormat(QImage::Format_Indexed8), "PNG"));
    std::printf("%d seeds in %s\n", written, folder.c_str());
    return 0;
}
