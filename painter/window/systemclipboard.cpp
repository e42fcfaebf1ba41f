/*
 * Reads and writes pictures straight through the application's QClipboard, so both reach the
 * desktop clipboard.
 */
#include "painter/window/systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace painter {

QImage SystemClipboard::image() const { return QGuiApplication::clipboard()->image(); }

void SystemClipboard::setImage(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

}  // namespace painter
