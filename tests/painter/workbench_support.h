// A workbench on a small white canvas with its own engine and in-memory clipboard.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "painter/workbench/workbench.h"

namespace painter::testing {

struct Bench {
    zolt::Engine engine{zolt::VocabularyKind::Painter};
    MemoryClipboard clipboard;
    Workbench wb;
    std::vector<int> shownErrors;

    explicit Bench(int width = 40, int height = 30) : wb(engine, clipboard, width, height) {
        engine.hooks.showError = [this](int code) { shownErrors.push_back(code); };
    }

    // Compiles a program in the internal notation.
    Program program(const std::string& text, library::ProgramKind kind = library::ProgramKind::Direct,
                    zolt::DrawMode drawMode = zolt::DrawMode::Canvas) {
        engine.setDrawMode(drawMode);
        EXPECT_EQ(engine.CompileProgram(text), 0) << text;
        return {engine.entryInstruction(), kind, drawMode};
    }
    double cell(const char* name) { return engine.cell(name); }

    void drag(QPoint from, std::initializer_list<QPoint> through) {
        wb.press(from.x(), from.y());
        for (const QPoint p : through) wb.move(p.x(), p.y(), true);
        wb.release();
    }
};

}  // namespace painter::testing
