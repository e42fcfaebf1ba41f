// pictor's window on a fresh working folder (so the default library is used), with scripted
// answers to its modal windows and mouse strokes on its canvas.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "painter/window/mainwindow.h"
#include "painter/workbench/workbench.h"
#include "tests/support/modal_answers.h"

namespace paintertest {

using mindloomtest::ModalAnswers;

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        mindloomtest::refuseModalWindows();
        window = std::make_unique<painter::TForm1>(folder());
    }
    ~WindowTest() override { mindloom::setModalScript({}); }

    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    const QImage& picture() const { return window->workbench().picture(); }

    // The palette button and the Effects item of the library records with these names.
    QToolButton* tool(const char* hint) const;
    QAction* effect(const char* name) const;

    // A left-button stroke on the canvas: press, the moves with the button held, release.
    void stroke(QPoint from, std::initializer_list<QPoint> through);
    // Draws a short black line with the Pencil: the picture is modified.
    void scribble();

    QTemporaryDir dir;
    std::unique_ptr<painter::TForm1> window;
};

}  // namespace paintertest
