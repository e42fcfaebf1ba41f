// TForm7, the statement menu ("Master"): ready-made statements, calls, operators and colours put
// into the program editor in the selected syntax, and the editor's clipboard commands.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace editor {
class ProgramEdit;
}

namespace painter {

// The text an insert item puts in for one syntax, and the caret's place counted from the start
// of that text.
struct StatementInsert {
    QString text;
    int caret = 0;
};
// The insert of the item with that name (such as "N7") for syntax index 0..4; none for an item
// that inserts nothing.
std::optional<StatementInsert> statementInsert(const QString& itemName, int syntaxIndex);

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(editor::ProgramEdit* ed, QWidget* parent = nullptr);

    QMenuBar* MainMenu;
    QMenu* N1;  // "PROGRAMS MASTER             ", the whole menu
    // Any item of the tree by its name ("N7", "sinu1", ...); null for an unknown name.
    QAction* item(const QString& name) const;

    // An insert item chosen: the editor's selection replaced by the item's text in the editor's
    // syntax, the caret placed where the user types next.
    void insertStatement(const QString& itemName);
    void N24Click();  // "Cut"
    void N25Click();  // "Copy"
    void N27Click();  // "Paste"
    void N26Click();  // "Select the text"

    // EdKeyUp while a program is shown: show the window beside the editor without taking the
    // keyboard from it.
    void showBesideEditor();

private:
    void returnToEditor();

    editor::ProgramEdit* ed_;
};

}  // namespace painter
