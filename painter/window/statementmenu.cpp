// The statement menu TForm7: its tree of items and the text each insert item puts in per syntax.
#include "painter/window/statementmenu.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "painter/editor/programedit.h"

namespace painter {
namespace {

enum Syntax { kRussian = 0, kEnglish = 1, kBasic = 2, kPascal = 3, kCpp = 4 };

// Where the caret ends: at the end of the text, right after its first '(', or at the condition
// of an if (after "Если ", after "If", after "if (").
enum class Caret { End, AfterParenthesis, AtCondition };

// One item of the tree. `parent` is the name of its submenu; an item with a Russian text
// inserts, the others open a submenu or run an edit command. `other` serves every syntax but
// Zolt Russian unless `english`, `pascal` or `cpp` says otherwise; `english` also does not serve
// Basic.
struct MenuRow {
    const char* name;
    const char* parent;
    const char* caption;
    const char* russian = nullptr;
    const char* other = nullptr;
    Caret caret = Caret::End;
    const char* cpp = nullptr;
    const char* english = nullptr;
    const char* pascal = nullptr;
};

constexpr Caret kParen = Caret::AfterParenthesis;

// The captions and texts as the user sees them (UTF-8).
const MenuRow kRows[] = {
    {"N23", "N1", "Edit text"},
    {"N24", "N23", "Cut"},
    {"N25", "N23", "Copy"},
    {"N27", "N23", "Paste"},
    {"N26", "N23", "Select the text"},

    {"N2", "N1", "Drawing"},
    {"N12", "N2", "Parameters"},
    {"N17", "N12", "Color of lines", "Цвет линий ", "Color of lines "},
    {"N18", "N12", "Width of lines", "Толщина линий ", "Width of lines "},
    // Every reader turns "Color of filling" into the brush colour; "Color fillings" would be a
    // variable of its own.
    {"N19", "N12", "Color fillings", "Цвет заполнения ", "Color of filling "},
    {"N13", "N2", "Point ( X, Y, Color);", "Точка(Х,У,Цвет);", "Point(X,Y,Color);", kParen},
    {"N14", "N2", "Color ( X, Y)", "Цвет(Х,У)", "Color(X,Y)", kParen},
    {"N11221", "N2", "Line ( X1, Y1, X2, Y2);", "Отрезок(0,0,А,В);", "Line(0,0,A,B);", kParen},
    {"N111", "N2", "Move to (X1, Y1);", "Перо в(0,0);", "Move To(0,0);", kParen, "MoveTo(0,0);"},
    {"N221", "N2", "Line to ( X2, Y2);", "ЛинияДо(А,В);", "Line To(A,B);", kParen, "LineTo(A,B);"},
    {"N15", "N2", "Circle ( X1, Y1, Radius );", "Круг(Х1,У1,Радиус);", "Circle(X1,Y1,Radius);", kParen},
    {"N11222", "N2", "Ellipse ( X1, Y1, X2, Y2);", "Овал(0,0,А,В);", "Ellipse(0,0,A,B);", kParen},
    {"N51", "N2", "Rectangle (X1, Y1, X2, Y2);", "Прямоугольник(0,0,А,В);", "Rectangle(0,0,A,B);", kParen},
    {"N16", "N2", "Painting ( X, Y, C1, C2);", "Закрашивание(Х,У, Каким цветом, Какой цвет);",
     "Painting(X,Y, color1, color2);", kParen},
    {"N40", "N2", "Colors"},
    {"N41", "N40", "White", "Белый", "White"},
    {"N42", "N40", "Black", "Чёрный", "Black"},
    {"N43", "N40", "Red", "Красный", "Red"},
    {"N44", "N40", "Brown", "Коричневый", "Brown"},
    {"N45", "N40", "Yellow", "Жёлтый", "Yellow"},
    {"N46", "N40", "Green", "Зелёный", "Green"},
    {"N47", "N40", "Blue", "Голубой", "Blue"},
    {"N48", "N40", "Dark blue", "Синий", "Dark blue"},
    {"N49", "N40", "Violet", "Фиолетовый", "Violet"},
    {"N50", "N40", "Grey", "Серый", "Grey"},

    {"N3", "N1", "Coordinates of the mouse"},
    {"N001", "N3", "Place of pressing of the left button  0, 0", "0,0", "0,0"},
    {"N20", "N3", "next moving  A, B", "А,В", "A,B"},
    {"N21", "N3", "All selected points  X, Y", "Х,У", "X,Y"},

    {"N4", "N1", "If ... Then ..."},
    {"N7", "N4", "If ... Then ...", "Если  Тогда ", "If  Then ", Caret::AtCondition, "if ( ) { }"},
    {"N8", "N4", "If ... Then ... Else ...", "Если  Тогда Иначе ", "If  Then Else ", Caret::AtCondition,
     "if ( ) { } else { }"},
    {"N9", "N4", "logical expression"},
    {"N10", "N9", "... and ...", " и ", " and ", Caret::End, " && "},
    {"N11", "N9", "... or ...", " или ", " or ", Caret::End, " || "},

    {"N52", "N1", "to test equality"},
    {"N53", "N52", "> greater than", ">", ">"},
    {"N54", "N52", "< less than", "<", "<"},
    {"N55", "N52", "= equality", "=", "="},
    {"N56", "N52", ">< inequality", "><", "><"},
    {"N57", "N52", ">=", ">=", ">="},
    {"N58", "N52", "<=", "<=", "<="},

    {"N5", "N1", "Go to ...", "Переход на ", "Goto ", Caret::End, nullptr, "Go to "},

    {"N6", "N1", "Calculation"},
    {"N29", "N6", "Basic"},
    {"N32", "N29", "Addition  +", "+", "+"},
    {"N33", "N29", "Subtraction  -", "-", "-"},
    {"N34", "N29", "Multiplication  *", "*", "*"},
    {"N35", "N29", "Division  /", "/", "/"},
    {"N36", "N29", "Calculates x to the power of y  ^", "^", "^"},
    {"N30", "N6", "Special"},
    {"N38", "N30", "int", "Целое( )", "int( )", kParen},
    {"N22", "N30", "remainder (Divided, Divider)", "Остаток(Делимое, Делитель)", "remainder(Divided, Divider)", kParen},
    {"N39", "N30", "absolute value", "Модуль( )", "abs( )", kParen},
    {"Ln1", "N30", "logarithm  Ln", "ln( )", "ln( )", kParen},
    {"u1", "N30", "square root", "Корень( )", "Sqroot( )", kParen},
    {"b1", "N30", "for example: root (index 7…)", "( )^(1/7)", "( )^(1/7)", kParen},
    {"N37", "N6", "Trigonometry"},
    {"sinu1", "N37", "sin(u)", "sin( )", "sin( )", kParen},
    {"cosu1", "N37", "cos(u)", "cos( )", "cos( )", kParen},
    {"tgu2", "N37", "tg(u)", "tg( )", "tg( )", kParen},
    {"arcsinu2", "N37", "arcsin(u)", "arcsin( )", "arcsin( )", kParen},
    {"arccosu1", "N37", "arccos(u)", "arccos( )", "arccos( )", kParen},
    {"arctgu1", "N37", "arctg(u)", "arctg( )", "arctg( )", kParen},
    {"N31", "N6", "Random number", "Случайное", "Random", Caret::End, nullptr, nullptr, "Random()"},
};

const MenuRow* rowNamed(const QString& name) {
    for (const MenuRow& row : kRows)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

const char* textFor(const MenuRow& row, int syntax) {
    if (syntax == kRussian) return row.russian;
    if (syntax == kCpp && row.cpp) return row.cpp;
    if (syntax == kPascal && row.pascal) return row.pascal;
    if (syntax == kEnglish && row.english) return row.english;
    return row.other;
}

int caretFor(const MenuRow& row, const QString& text, int syntax) {
    switch (row.caret) {
        case Caret::AfterParenthesis: return text.indexOf('(') + 1;
        case Caret::AtCondition: return syntax == kRussian ? 5 : syntax == kCpp ? 4 : 2;
        case Caret::End: break;
    }
    return text.size();
}

}  // namespace

std::optional<StatementInsert> statementInsert(const QString& itemName, int syntaxIndex) {
    const MenuRow* row = rowNamed(itemName);
    if (!row || !row->russian || syntaxIndex < kRussian || syntaxIndex > kCpp) return std::nullopt;
    const QString text = QString::fromUtf8(textFor(*row, syntaxIndex));
    return StatementInsert{text, caretFor(*row, text, syntaxIndex)};
}

TForm7::TForm7(editor::ProgramEdit* ed, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ed_(ed) {
    setWindowTitle("Master");
    setAttribute(Qt::WA_ShowWithoutActivating);
    MainMenu = new QMenuBar(this);
    MainMenu->setNativeMenuBar(false);
    N1 = MainMenu->addMenu("PROGRAMS MASTER             ");
    N1->menuAction()->setObjectName("N1");

    QHash<QString, QMenu*> menus{{"N1", N1}};
    for (const MenuRow& row : kRows) {
        QMenu* parentMenu = menus.value(row.parent);
        const QString caption = QString::fromUtf8(row.caption);
        const QString name = QString::fromLatin1(row.name);
        const bool isSubmenu = !row.russian && !QStringList{"N24", "N25", "N27", "N26"}.contains(name);
        QAction* action;
        if (isSubmenu) {
            QMenu* menu = parentMenu->addMenu(caption);
            menus.insert(name, menu);
            action = menu->menuAction();
        } else {
            action = parentMenu->addAction(caption);
            if (row.russian) connect(action, &QAction::triggered, this, [this, name] { insertStatement(name); });
        }
        action->setObjectName(name);
    }
    connect(item("N24"), &QAction::triggered, this, &TForm7::N24Click);
    connect(item("N25"), &QAction::triggered, this, &TForm7::N25Click);
    connect(item("N27"), &QAction::triggered, this, &TForm7::N27Click);
    connect(item("N26"), &QAction::triggered, this, &TForm7::N26Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu);
    resize(MainMenu->sizeHint());
}

QAction* TForm7::item(const QString& name) const {
    if (name == "N1") return N1->menuAction();
    for (QAction* action : N1->findChildren<QAction*>())
        if (action->objectName() == name) return action;
    return nullptr;
}

void TForm7::insertStatement(const QString& itemName) {
    const std::optional<StatementInsert> insert = statementInsert(itemName, ed_->syntax());
    if (!insert) return;
    ed_->markUserEdit();
    QTextCursor cursor = ed_->textCursor();
    cursor.insertText(insert->text);  // replaces the selection
    cursor.setPosition(cursor.position() - (insert->text.size() - insert->caret));
    ed_->setTextCursor(cursor);
    returnToEditor();
}

void TForm7::N24Click() {
    ed_->markUserEdit();
    ed_->cut();
    returnToEditor();
}

void TForm7::N25Click() {
    ed_->copy();
    returnToEditor();
}

void TForm7::N27Click() {
    ed_->markUserEdit();
    ed_->paste();
    returnToEditor();
}

void TForm7::N26Click() {
    ed_->selectAll();
    returnToEditor();
}

// A click on this window's menu made it the active window: the keyboard goes back to the editor's
// window, so the next key the learner types lands at the caret.
void TForm7::returnToEditor() {
    ed_->activateWindow();
    ed_->setFocus(Qt::OtherFocusReason);
}

void TForm7::showBesideEditor() {
    // Beside the editor's lower right corner, past the help button and below the Stop button, so
    // that it hides neither the text nor the syntax list.
    const QPoint editorBottomRight = ed_->mapToGlobal(QPoint(ed_->width(), ed_->height()));
    move(editorBottomRight.x() + 48, editorBottomRight.y() - height());
    show();
    returnToEditor();
}

}  // namespace painter
