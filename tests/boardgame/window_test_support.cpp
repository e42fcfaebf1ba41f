/*
 * Implements the WindowTest helpers that reach into the window, and the test program's entry
 * point. The program editor lives on page STR2 of STR, so typeProgram switches there before
 * editing and leaveProgramPage switches back to STR1. main builds the QApplication before Google
 * Test reads its flags, and refuses modal windows before any test runs.
 */
#include "tests/boardgame/window_test_support.h"

#include <QApplication>
#include <QTabWidget>

#include <fstream>
#include <iterator>

#include "painter/editor/programedit.h"
#include "painter/library/richtext.h"
#include "platform/qt/qcp1251.h"

namespace quintotest {

std::string WindowTest::libraryFileText() const {
    // Binary mode hands the file's bytes over unchanged, and libraryTextFromFile does the
    // conversion.
    std::ifstream in(libraryFile(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return library::libraryTextFromFile(bytes);
}

void WindowTest::typeProgram(const QString& text) {
    window->STR->setCurrentWidget(window->STR2);
    window->Ed->selectAll();
    window->Ed->insertPlainText(text);
    window->Ed->setEditorChanged(true);
}

void WindowTest::leaveProgramPage() { window->STR->setCurrentWidget(window->STR1); }

void WindowTest::useProgram(const std::string& internal) {
    // ASSERT in a void helper returns only from the helper; the failure message shows the program.
    ASSERT_EQ(window->engine().CompileProgram(internal), 0) << internal;
    window->currentRecord()->code = window->engine().entryInstruction();
}

std::string WindowTest::editorText() const { return window->Ed->text1251(); }

}  // namespace quintotest

int main(int argc, char** argv) {
    // The tests need no display; listing them (test discovery) runs without one too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    quintotest::refuseModalWindows();
    return RUN_ALL_TESTS();
}
