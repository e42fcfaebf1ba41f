/*
 * Looks up a palette button or Effects item through the position of the named record in the
 * window's program library, and drives left-button strokes on the canvas.
 */
#include "tests/painter/window_test_support.h"

#include <QAction>
#include <QToolButton>


namespace paintertest {

QToolButton* WindowTest::tool(const char* hint) const {
    const auto& tools = window->programLibrary().tools;
    for (int i = 0; i < static_cast<int>(tools.size()); ++i)
        if (tools[i].hint == hint) return window->toolButton(i);
    // A non-fatal failure: the test goes on with a null button.
    ADD_FAILURE() << "no tool " << hint;
    return nullptr;
}

QAction* WindowTest::effect(const char* name) const {
    const auto& effects = window->programLibrary().effects;
    for (int i = 0; i < static_cast<int>(effects.size()); ++i)
        if (effects[i].name == name) return window->effectItem(i);
    ADD_FAILURE() << "no effect " << name;
    return nullptr;
}

void WindowTest::stroke(QPoint from, std::initializer_list<QPoint> through) {
    window->ImMouseDown(Qt::LeftButton, from);
    for (const QPoint p : through) window->ImMouseMove(Qt::LeftButton, p);
    // With no moves, the release happens at the press point.
    window->ImMouseUp(Qt::LeftButton, through.size() ? *(through.end() - 1) : from);
}

void WindowTest::scribble() {
    window->BBClick(tool("Pencil"));
    stroke({20, 20}, {{60, 40}, {90, 30}});
}

}  // namespace paintertest
