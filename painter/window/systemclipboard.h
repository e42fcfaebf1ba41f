// The desktop's clipboard as the workbench's clipboard: pictures go through QClipboard.
#pragma once

#include "painter/workbench/clipboard.h"

namespace painter {

class SystemClipboard : public Clipboard {
public:
    QImage image() const override;
    void setImage(const QImage& picture) override;
};

}  // namespace painter
