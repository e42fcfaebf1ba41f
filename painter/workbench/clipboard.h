// Where cut, copy and paste put and take pictures. The window backs it with the system clipboard;
// tests and zoltc use the one in memory.
#pragma once

#include <QImage>

namespace painter {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // A null image when the clipboard holds no picture.
    virtual QImage image() const = 0;
    virtual void setImage(const QImage& picture) = 0;
};

class MemoryClipboard : public Clipboard {
public:
    QImage image() const override { return picture_; }
    void setImage(const QImage& picture) override { picture_ = picture; }

private:
    QImage picture_;
};

}  // namespace painter
