// What the window tests share: a window on a fresh working folder, scripted answers to its modal
// windows, and typing into the program editor.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "boardgame/mainwindow.h"
#include "tests/support/modal_answers.h"

namespace quintotest {

using mindloomtest::ModalAnswers;
using mindloomtest::refuseModalWindows;

class WindowTest : public ::testing::Test {
protected:
    WindowTest() { startWindow(); }

    // A new window on the same working folder, as after a restart.
    void startWindow() {
        window.reset();
        window = std::make_unique<boardgame::TForm1>(folder());
    }
    // Closing as the user does: the library is saved when it was changed.
    void closeWindow() {
        ASSERT_TRUE(window->FormClose());
        window.reset();
    }
    std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }
    std::filesystem::path libraryFile() const { return folder() / "System_Quinto" / "Lumo.lmo"; }
    std::string libraryFileText() const;

    void click(int column, int row) { window->BBBClick(window->squareButton(column, row)); }
    // The program items of the "Program" menu (it also holds "Play against").
    int programItemCount() const {
        int count = 0;
        while (window->programItem(count)) ++count;
        return count;
    }
    // Replaces the editor's text as typing would: the text changes and a key was pressed.
    void typeProgram(const QString& text);
    // Leaves the edited text the usual way: from the page "Program" to the page "Field".
    void leaveProgramPage();
    // Compiles an internal text and makes it the current record's program.
    void useProgram(const std::string& internal);
    std::string editorText() const;

    QTemporaryDir dir;
    std::unique_ptr<boardgame::TForm1> window;
};

}  // namespace quintotest
